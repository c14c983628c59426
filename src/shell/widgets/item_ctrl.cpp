/*
 * Shows the item whose id the owner sets, looking it up again on each Update.
 */
#include "shell/widgets/item_ctrl.h"

#include "shell/theme/theme.h"
#include "shell/widgets/item_look.h"
#include "tables/util.h"

void ItemCtrl::Build() {
  Compose(*this, Row({
                         Framed(Picture().LINK(goImageItem)).LINK(goImageRare),
                         Fixed(Caption(), "×").LINK(goSpliter),
                         Figure().LINK(goTextNum),
                     })
                     .Gap(Metrics::kSmallGap)
                     .Along(Align::centre));
}

void ItemCtrl::Update() {
  // A count of 0 is still shown; -1 hides both the cross and the number.
  const bool showsCount = !id.empty() && num >= 0;
  goSpliter->SetActive(showsCount);
  goTextNum->SetActive(showsCount);
  goTextNum->SetText(Util::FormatNumber(num));

  // An empty id skips the lookup, which reports ids it cannot find.
  const ItemLook look = id.empty() ? ItemLook() : ItemLook::Of(id);
  goImageRare->rarity = look.rare;
  goImageItem->sprite = look.sprite;
}
