/*
 * Builds the altar tile as a stack: the framed picture, with lock, level and selection mark laid
 * over it. The mark starts hidden, until SetHighlight shows it.
 */
#include "shell/theme/theme.h"
#include "tables/equipment_helper.h"
#include "town/curse/curse_equip_item.h"

namespace {

constexpr float kTile = 104;

}  // namespace

void CurseEquipItem::Build() {
  // Clear inside with a gold edge, so the picture stays visible under the mark.
  Node mark = Node()
                  .Size(kTile)
                  .Fill(Colors::kClear, Metrics::kButtonRadius)
                  .Edge(Palette::kGold, 4)
                  .Overlay()
                  .At(Anchor::kCentre);
  Node lock = Icon("ui/lock", 36).Overlay().At(Anchor::kBottomRight, {-4, 4});
  Node level = Outlined(Small()).Overlay().At(Anchor::kTopRight, {-6, -2});
  Compose(*this, Stack({
                     Framed(Picture().LINK(image), kTile).Set<RarityFrame>([](RarityFrame& frame) {
                       // Set once here, since the tile's other methods leave the rarity alone.
                       frame.rarity = EquipmentHelper::kCurseRarity;
                     }),
                     std::move(lock).LINK(goLock),
                     std::move(level).LINK(goTextLevel),
                     std::move(mark).Hidden().LINK(imageHighlight),
                 }));
}
