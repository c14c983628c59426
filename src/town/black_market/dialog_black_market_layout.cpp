/*
 * Builds the widget trees of the offer tile and of the black market window, and links their parts
 * to the handles that the Update methods fill. The texts, pictures and colours that change are
 * left to Update; what is set here stays fixed.
 */
#include "shell/theme/theme.h"
#include "tables/ids.h"
#include "tables/res_helper.h"
#include "town/black_market/dialog_black_market.h"

namespace {

constexpr int kColumns = 4;
constexpr float kPriceIcon = 40;

// The name is passed in because the parameter is called `count` for all three labels, while each
// needs the name of its own handle.
Node Purse(const std::string& spritePath, Handle<Label>& count, const char* name) {
  return IconValue(spritePath, Figure().Link(count, name)).Grow();
}

// Gives an empty path for a resource that the tables do not know, rather than reading through a
// null.
std::string SpriteOf(const std::string& resId) {
  const auto material = ResHelper::GetResData(resId);
  return material ? material->spriteId : std::string();
}

}  // namespace

void DialogBlackMarketItem::Build() {
  Node price = Row({
      Framed(Picture().LINK(goResImage), kPriceIcon).LINK(goResRare),
      Outlined(Small()).OneLine().LINK(goTextNum),
  });
  Node offer = Card(Column({
                               Framed(Picture().LINK(goImage)).LINK(goRare),
                               Small().Centred().LINK(goText),
                               price.Gap(Metrics::kSmallGap),
                           })
                        .Gap(Metrics::kSmallGap)
                        .Across(Align::centre))
                   .Pad(10);
  Node mark = Stack({Icon("ui/check", 36).At(Anchor::kTopRight, {-8, -8})})
                  .Fill(Colors::kClear, Metrics::kCardRadius)
                  .Edge(Palette::kGold, 3)
                  .Overlay();
  // The mark is a separate layer over the card, so Update can switch it through goSelected without
  // touching the offer beneath.
  Compose(*this, Stack({std::move(offer), mark.LINK(goSelected)}));
}

void DialogBlackMarket::Build() {
  Node purses = Row({
      Purse(SpriteOf(Res::kBlueprintFragment), goSuipianNum, "goSuipianNum"),
      Purse("ui/money", goGoldNum, "goGoldNum"),
      Purse("ui/ticket", goDianquanNum, "goDianquanNum"),
  });
  // The grid starts empty; DialogBlackMarket::Update adds one tile for each offer.
  Node offers = Grid(kColumns).Gap(Metrics::kSmallGap).LINK(goContent);
  Window(*this, Title("b_blackmarket"),
         Column({
             Well(std::move(purses)),
             Scroll(std::move(offers)),
             Row({
                 Caption().LINK(goTextDesc).Grow(),
                 MainButton("bm_buy").OnClick("Buy", [this] { Buy(); }).LINK(goButtonBuy),
             }),
         }));
}
