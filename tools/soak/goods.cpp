/*
 * Boils a save's JSON down to one total per id and compares such totals with the states a running
 * game went through. GoodsInSave gathers the totals, with AddExpedition for a suspended
 * expedition, and both sum through Add. GoodsHistory takes the game's states from Held and the
 * file's from OnDisk, which moves settled_ forward to the state it recognises; Check asks the same
 * without moving it, and Explain words a mismatch. A frame's Held must come before the OnDisk that
 * may find its goods.
 */
#include "soak/goods.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "tables/ids.h"
#include "tables/util.h"

namespace {

using Json = nlohmann::ordered_json;

// ParseGoods splits at the first of each of these control characters, so an id must contain
// neither.
constexpr char kEntryEnd = '\x1e';
constexpr char kIdEnd = '\x1f';

// Fifteen digits are for people to read; Serialise writes more, for reading back.
std::string Number(long double amount) { return fmt::format("{:.15Lg}", amount); }

// A member that is missing or of another type reads as empty here and as 0 in NumberIn, so an odd
// save gives smaller totals rather than an exception.
std::string Text(const Json& json, const char* member) {
  const auto found = json.find(member);
  return found != json.end() && found->is_string() ? found->get<std::string>() : "";
}

template <class Number>
Number NumberIn(const Json& json, const char* member) {
  const auto found = json.find(member);
  return found != json.end() && found->is_number() ? found->get<Number>() : Number{};
}

// The words of a mismatch that stay the same from one case of a fault to the next.
std::string KindOf(const std::string& id) {
  if (id == Res::kMoney) return "money";
  if (id == Res::kTicket) return "tickets";
  if (id == Res::kFame) return "fame";
  return "items";
}

}  // namespace

// Ids at 0 must go, because states are compared as whole maps: after +3 and -3 an entry left at 0
// would make the map differ from one that never had the id.
void Add(Goods& goods, const std::string& id, long double amount) {
  if (amount == 0) return;
  const long double total = goods[id] += amount;
  if (total == 0) goods.erase(id);
}

std::string Serialise(const Goods& goods) {
  std::string text;
  // Twenty-one significant digits bring an 80-bit long double back unchanged, so equality survives
  // the round trip.
  for (const auto& [id, amount] : goods) text += id + kIdEnd + fmt::format("{:.21Lg}", amount) + kEntryEnd;
  return text;
}

// Takes one entry off the front per turn. Empty text gives empty goods, not a failure, and an id
// that comes twice is summed.
std::optional<Goods> ParseGoods(std::string_view text) {
  Goods goods;
  while (!text.empty()) {
    const std::size_t idEnd = text.find(kIdEnd);
    const std::size_t entryEnd = text.find(kEntryEnd);
    if (idEnd == std::string_view::npos || entryEnd == std::string_view::npos || idEnd > entryEnd) return std::nullopt;
    const std::string amount(text.substr(idEnd + 1, entryEnd - idEnd - 1));
    char* end = nullptr;
    const long double value = std::strtold(amount.c_str(), &end);
    // The empty amount needs its own test: strtold stops at once there, and *end is '\0' as after
    // a good number.
    if (amount.empty() || *end != '\0') return std::nullopt;
    Add(goods, std::string(text.substr(0, idEnd)), value);
    text.remove_prefix(entryEnd + 1);
  }
  return goods;
}

// Goes through the ids of both sides in sorted order, an absent one counting as 0: from a=3 to
// a=2, b=1 gives "a: 3 → 2, b: 0 → 1".
std::string Differences(const Goods& from, const Goods& to, std::size_t most) {
  std::vector<std::string> lines;
  std::set<std::string> ids;
  for (const auto& entry : from) ids.insert(entry.first);
  for (const auto& entry : to) ids.insert(entry.first);
  for (const std::string& id : ids) {
    const auto a = from.find(id);
    const auto b = to.find(id);
    const long double before = a == from.end() ? 0 : a->second;
    const long double after = b == to.end() ? 0 : b->second;
    if (before != after) lines.push_back(fmt::format("{}: {} → {}", id, Number(before), Number(after)));
  }
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < most; ++i) text += (i ? ", " : "") + lines[i];
  if (lines.size() > most) text += fmt::format(" and {} more", lines.size() - most);
  return text.empty() ? "none" : text;
}

void AddExpedition(const Json& snapshot, const std::set<std::string>& curseItems, Goods& goods) {
  if (!snapshot.is_object()) return;
  if (const auto team = snapshot.find("team"); team != snapshot.end() && team->is_object()) {
    if (const auto heroes = team->find("listHeros"); heroes != team->end() && heroes->is_array()) {
      for (const Json& hero : *heroes) {
        // On a hero that is not an object, find gives end() as well, so it is skipped here.
        const auto worn = hero.find("listEquipments");
        if (worn == hero.end() || !worn->is_array()) continue;
        for (const Json& id : *worn) {
          if (id.is_string() && !id.get<std::string>().empty() && !curseItems.contains(id.get<std::string>()))
            Add(goods, id.get<std::string>(), 1);
        }
      }
    }
  }
  // The take goes under the same ids as storage: 100 money at home and 20 in the take make 120.
  Add(goods, Res::kMoney, NumberIn<std::int64_t>(snapshot, "moneyTakeBack"));
  for (const auto& [id, count] : Util::String2DictInt(Text(snapshot, "strItemTakeBack"))) Add(goods, id, count);
}

std::optional<Goods> GoodsInSave(std::string_view text) {
  // With exceptions off, broken JSON parses to a discarded value, which is not an object and so
  // ends in the return below. The "listBuildings" member tells a save from other JSON objects.
  const Json save = Json::parse(text, nullptr, false);
  if (!save.is_object() || !save.contains("listBuildings")) return std::nullopt;
  Goods goods;
  Add(goods, Res::kMoney, NumberIn<std::int64_t>(save, "money"));
  Add(goods, Res::kTicket, NumberIn<std::int64_t>(save, "moneyAdv"));
  // Narrowed to float first: 0.1 in the file becomes the float nearest to it. Totals are compared
  // exactly, so this equals only an amount rounded the same way.
  Add(goods, Res::kFame, static_cast<float>(NumberIn<double>(save, "fame")));
  for (const auto& [id, amount] : Util::String2DictDouble(Text(save, "strRes"))) Add(goods, id, amount);
  for (const auto& [id, count] : Util::String2DictInt(Text(save, "strEquipment"))) Add(goods, id, count);
  if (const auto racks = save.find("listShopSell"); racks != save.end() && racks->is_array()) {
    for (const Json& rack : *racks) {
      if (!rack.is_object()) continue;
      const auto equipment = rack.find("isEquipment");
      // A rack without the member counts as equipment; false or a value that is not a boolean
      // leaves it out.
      if (equipment == rack.end() || (equipment->is_boolean() && equipment->get<bool>()))
        Add(goods, Text(rack, "id"), NumberIn<int>(rack, "num"));
    }
  }
  // Gathered before the expedition is added, which needs the set to leave out worn curse items.
  std::set<std::string> curseItems;
  if (const auto curse = save.find("listCurseEquip"); curse != save.end() && curse->is_array()) {
    for (const Json& item : *curse) {
      if (item.is_object()) curseItems.insert(Text(item, "id"));
    }
  }
  // A snapshot counts only while the flag is true; otherwise "battleData" is ignored even if
  // present.
  if (const auto inbattle = save.find("inbattle"); inbattle != save.end() && inbattle->is_boolean() && *inbattle) {
    if (const auto snapshot = save.find("battleData"); snapshot != save.end())
      AddExpedition(*snapshot, curseItems, goods);
  }
  return goods;
}

// A run of equal states is kept once, under its first frame: the same goods at frames 5, 6 and 7
// make one entry of frame 5. Goods that change and change back make a new entry.
void GoodsHistory::Held(std::int64_t frame, const Goods& goods) {
  if (!states_.empty() && states_.back().goods == goods) return;
  states_.push_back({frame, goods});
}

// Searches from the newest state down to the settled one, inclusive. With states A, B, A a file
// holding A matches the last, so a later file holding B counts as older.
std::optional<std::size_t> GoodsHistory::Match(const Goods& goods) const {
  for (std::size_t i = states_.size(); i > settled_; --i) {
    if (states_[i - 1].goods == goods) return i - 1;
  }
  return std::nullopt;
}

std::optional<GoodsHistory::Mismatch> GoodsHistory::OnDisk(std::int64_t frame, const Goods& goods) {
  if (states_.empty()) {
    // The first look: whatever the file holds is where the game started from.
    states_.push_back({frame, goods});
    return std::nullopt;
  }
  if (const std::optional<std::size_t> found = Match(goods)) {
    // Never moves back, since Match looks at nothing before settled_.
    settled_ = *found;
    return std::nullopt;
  }
  return Explain(goods);
}

std::optional<GoodsHistory::Mismatch> GoodsHistory::Check(const Goods& goods) const {
  if (states_.empty() || Match(goods)) return std::nullopt;
  return Explain(goods);
}

// Only the newest state stays, and it counts as settled. The index must be reset with it, or it
// could point past the shortened list.
void GoodsHistory::Forget() {
  if (states_.size() > 1) states_.erase(states_.begin(), states_.end() - 1);
  settled_ = 0;
}

std::int64_t GoodsHistory::SettledFrame() const { return states_.empty() ? -1 : states_[settled_].frame; }

// Needs at least one state, and goods that Match did not find; both callers see to that.
GoodsHistory::Mismatch GoodsHistory::Explain(const Goods& goods) const {
  const State& known = states_[settled_];
  // Runs from just before the settled state down to 0, so the latest of the older equals is named;
  // with settled_ at 0 it does nothing.
  for (std::size_t i = settled_; i-- > 0;) {
    if (states_[i].goods == goods) {
      return {"the file went back to an older state",
              fmt::format("it holds the goods of frame {}, though it held those of frame {} since; from that state: {}",
                          states_[i].frame, known.frame, Differences(known.goods, goods))};
    }
  }
  // The nearest state since: the fewest ids that differ, the latest of equals.
  std::size_t nearest = settled_;
  std::size_t fewest = SIZE_MAX;
  for (std::size_t i = settled_; i < states_.size(); ++i) {
    std::size_t differing = 0;
    // Counts each differing id once: file a=2, b=1 against state a=3, c=1 gives a and b here and c
    // in the next loop, 3 in all.
    for (const auto& [id, amount] : goods)
      differing += !states_[i].goods.contains(id) || states_[i].goods.at(id) != amount;
    for (const auto& [id, amount] : states_[i].goods) differing += !goods.contains(id);
    if (differing <= fewest) nearest = i, fewest = differing;
  }
  // Counted against what the game held last, which is what a save writes.
  const Goods& latest = states_.back().goods;
  // A set, so that two items with surplus give "more items" once. Ids and amounts stay out of
  // these words and go into the detail, which lets Findings count such cases as one fault.
  std::set<std::string> kinds;
  for (const auto& [id, amount] : goods) {
    const long double had = latest.contains(id) ? latest.at(id) : 0;
    if (amount != had) kinds.insert((amount > had ? "more " : "fewer ") + KindOf(id));
  }
  for (const auto& [id, amount] : latest) {
    // The file has 0 of such an id, which is more than a negative total.
    if (!goods.contains(id)) kinds.insert((amount < 0 ? "more " : "fewer ") + KindOf(id));
  }
  std::string words;
  for (const std::string& kind : kinds) words += (words.empty() ? "" : ", ") + kind;
  std::string detail =
      fmt::format("{} states since frame {}; from the last, of frame {}, to the file: {}", states_.size() - settled_,
                  known.frame, states_.back().frame, Differences(latest, goods));
  // When the nearest state is the last one, the text above has already shown its differences.
  if (nearest + 1 != states_.size()) {
    detail += fmt::format("; from the nearest, of frame {}: {}", states_[nearest].frame,
                          Differences(states_[nearest].goods, goods));
  }
  return {fmt::format("the file holds goods that the game never held since its last state on disk ({} than the "
                      "game held last)",
                      words),
          detail};
}
