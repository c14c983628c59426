/*
 * Lays out two grids of icons with figures, then rewrites the figures from the current game on
 * each update. Build links each label to its handle and Update writes through those handles, so
 * the layout has to be built before the first update.
 */
#include "town/hud/resources_bar.h"

#include "economy/game_data.h"
#include "economy/storage.h"
#include "shell/theme/theme.h"
#include "tables/ids.h"
#include "tables/res_helper.h"
#include "tables/util.h"

namespace {

// The id must have a record in the resource table, since the icon's name is read straight from it.
Node Material(const char* id, Node amount) {
  return IconValue(ResHelper::GetResData(id)->spriteId, amount.OneLine()).Gap(3);
}

// Reaching the maximum is enough to turn the figure red: with a maximum of 200, an amount of 199
// keeps the text colour and 200 does not.
void ShowMaterial(Label& label, const std::string& id) {
  const int amount = GameHelper::GetResNum(id);
  label.SetText(Util::FormatNumber(amount));
  label.color = amount < GameHelper::GetResMax(id) ? Palette::kText : Palette::kRed;
}

}  // namespace

void ResourcesBar::Build() {
  Compose(*this, Column({
                            Grid(3,
                                 {
                                     IconValue("ui/money", Heading().Tint(Palette::kGold).LINK(goMoney)),
                                     IconValue("ui/ticket", Heading().LINK(goMoneyAdv)),
                                 })
                                .Gap(0),
                            Grid(6,
                                 {
                                     Material(Res::kMetal, Body().LINK(goJinshu)),
                                     Material(Res::kWood, Body().LINK(goMucai)),
                                     Material(Res::kCloth, Body().LINK(goBuliao)),
                                     Material(Res::kLeather, Body().LINK(goPige)),
                                     Material(Res::kHerb, Body().LINK(goYaocai)),
                                     Material(Res::kFood, Body().LINK(goShiwu)),
                                 })
                                .Gap(0),
                        })
                     .Gap(10)
                     .Pad(Insets{.left = Metrics::kGap}));
}

void ResourcesBar::Update() {
  // With no game loaded the labels keep their last text.
  if (!GameData::main) return;
  goMoney->SetText(Util::FormatNumber(GameData::main->money));
  goMoneyAdv->SetText(Util::FormatNumber(GameData::main->moneyAdv));
  ShowMaterial(*goJinshu, Res::kMetal);
  ShowMaterial(*goMucai, Res::kWood);
  ShowMaterial(*goBuliao, Res::kCloth);
  ShowMaterial(*goPige, Res::kLeather);
  ShowMaterial(*goYaocai, Res::kHerb);
  ShowMaterial(*goShiwu, Res::kFood);
}
