/*
 * Shows a material with an amount and, if asked, colours the amount by whether the storage holds
 * that much.
 */
#include "shell/widgets/item_res_ctrl.h"

#include "economy/storage.h"
#include "shell/theme/theme.h"
#include "tables/res_helper.h"
#include "tables/sprite_helper.h"

void ItemResCtrl::Build() {
  Compose(*this, Row({Framed(Picture().LINK(goImage), 60).LINK(goImageRare), Figure().LINK(goTextNum)})
                     .Gap(Metrics::kSmallGap)
                     .Pad(Insets{.right = Metrics::kSmallGap})
                     .MinWidth(132)
                     .Fill(colorBg, 10)
                     .LINK(background));
}

void ItemResCtrl::Update() {
  const auto material = rid.empty() ? nullptr : ResHelper::GetResData(rid);
  // An empty or unknown id hides the whole row, and the return below keeps the null from being
  // read.
  background->SetActive(material != nullptr);
  if (!material) return;
  goImageRare->rarity = material->rare;
  goImage->sprite = SpriteHelper::GetSprite(material->spriteId);
  goTextNum->SetText(std::to_string(num));
  background->color = colorBg;
  // With 5 in storage, an amount of 8 gets the not-enough colour; with exactly 8, the normal one.
  if (checkEnough) goTextNum->color = GameHelper::GetResNum(rid) < num ? colorTextNotEnough : colorTextNormal;
}
