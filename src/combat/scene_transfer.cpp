/*
 * Keeps the take-back count of each item, clamped instead of overflowing.
 */
#include "combat/scene_transfer.h"

#include "tables/numbers.h"

void SceneTransfer::Loot(const std::string& rid, int num) {
  int& count = dictItemsTakeBack[rid];
  count = Saturating::Add(count, num);
}
