/*
 * Lays out a card with a framed picture, a name and a count, then on each update copies the item's
 * look and amounts into those parts. Update writes through handles that the composition fills, so
 * Build has to run first.
 */
#include "shell/widgets/item_summary_ctrl.h"

#include "economy/storage.h"
#include "shell/theme/theme.h"
#include "shell/widgets/item_look.h"
#include "tables/util.h"

void ItemSummaryCtrl::Build() {
  Compose(*this, Card(Row({
                          Framed(Picture().LINK(goImageItem), 68).LINK(goImageRare),
                          Heading().Grow().LINK(goTextName),
                          Figure().LINK(goTextNum),
                      }))
                     .Pad(Insets{8, 8, Metrics::kMargin, 8}));
}

void ItemSummaryCtrl::Update() {
  const ItemLook look = ItemLook::Of(id);
  goImageRare->rarity = look.rare;
  goImageItem->sprite = look.sprite;
  goTextName->SetText(look.name);
  goTextName->color = Palette::Rarity(look.rare);

  std::string count = Util::FormatNumber(num);
  bool isShort = false;
  // An unknown id has no store to count in, so it shows the bare amount. With num 5 and 3 stored,
  // the 3 follows in brackets and the text turns red; 5 stored is no shortage.
  if (needCheck && look.kind != ItemLook::Kind::unknown) {
    const int stored =
        look.kind == ItemLook::Kind::equipment ? GameHelper::GetEquipmentNum(id) : GameHelper::GetResNum(id);
    count += "(" + Util::FormatNumber(stored) + ")";
    isShort = stored < num;
  }
  goTextNum->SetText(count);
  goTextNum->color = isShort ? Palette::kRed : Palette::kText;
}
