/*
 * Puts a cost's materials in display order and binds them to icons.
 */
#include "town/equipment/material_icons.h"

#include "engine/object.h"
#include "shell/widgets/item_res_ctrl.h"
#include "tables/ids.h"

DictInt InCardOrder(const DictInt& materials) {
  DictInt ordered;
  const auto take = [&](std::string_view id) {
    if (const auto found = materials.find(id); found != materials.end()) ordered.insert(*found);
  };
  take(Res::kInspiration);
  for (const char* id : Res::kBaseMaterials) take(id);
  // Base materials were taken even at amount 0; the others need at least 1. Entries met again here
  // are already in, and insert leaves them in place.
  for (const auto& entry : materials) {
    if (entry.second >= 1) ordered.insert(entry);
  }
  return ordered;
}

void ShowMaterials(Object& container, const DictInt& materials) {
  container.BindRows<ItemResCtrl>(materials.size(), [&](ItemResCtrl& icon, std::size_t i) {
    icon.rid = materials.nth(i)->first;
    icon.num = materials.nth(i)->second;
  });
}
