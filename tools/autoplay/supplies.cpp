/*
 * Sorts an item into a kind of supply by its additional skills, taken in the item's own order: the
 * first whose base id stands in the table decides.
 */
#include "autoplay/supplies.h"

#include <algorithm>
#include <string_view>

#include "tables/equipment_helper.h"
#include "tables/util.h"

namespace Autoplay {
namespace {

struct Kind {
  const char* skillId;
  Supply supply;
};

// Ids must match whole, and none is listed twice, so the order of rows does not matter.
constexpr Kind kKinds[] = {
    {"吃", Supply::food},          {"硬面包", Supply::food},     {"黑麦面包", Supply::food},
    {"烧饼", Supply::food},        {"韭菜鸡蛋饼", Supply::food}, {"肉饼", Supply::food},
    {"鸡蛋灌饼", Supply::food},    {"糖醋里脊", Supply::food},   {"京酱肉丝", Supply::food},
    {"烧麦", Supply::food},        {"麻辣香锅", Supply::food},   {"火把", Supply::light},
    {"光辉", Supply::light},       {"治疗药", Supply::healing},  {"愈合药", Supply::healing},
    {"止血绷带", Supply::healing}, {"提神药水", Supply::sanity}, {"镇静剂", Supply::sanity},
    {"呱叽香水", Supply::sanity},
};

}  // namespace

Supply SupplyOf(const std::string& eid) {
  const auto item = EquipmentHelper::GetEquipmentData(eid);
  // An id without equipment data gives the same answer as an item with no listed skill.
  if (!item) return Supply::other;
  for (const std::string& skill : item->listAdditionSkills) {
    const std::string_view id = Util::BaseId(skill);
    const auto kind = std::ranges::find_if(kKinds, [id](const Kind& k) { return id == k.skillId; });
    // An unlisted skill followed by 火把 still gives light.
    if (kind != std::end(kKinds)) return kind->supply;
  }
  return Supply::other;
}

}  // namespace Autoplay
