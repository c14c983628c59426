/*
 * Builds the shop window's widget tree: the two tabs, the fame row and one scroll view around the
 * sell page and the buy page. LINK fills the dialog's handles as the nodes are made, and each
 * button's tap goes to one of the dialog's public methods.
 */
#include "shell/theme/theme.h"
#include "shell/widgets/active_slider_controler.h"
#include "town/buildings/building_base_bar.h"
#include "town/shop/dialog_shop.h"
#include "town/shop/tile_shelf.h"

void DialogShop::Build() {
  Node tabs = Row({
      MainButton("shop_tab_sell").OnClick("ShowSell", [this] { ShowSell(); }).LINK(buttonSell).Grow(),
      QuietButton("shop_tab_buy").OnClick("ShowBuy", [this] { ShowBuy(); }).LINK(buttonBuy).Grow(),
  });
  Node fame = Row({
      Icon("ui/fame"),
      Small().LINK(goTextFame),
      Make<ActiveSliderControler>().Height(14).Grow().LINK(goSliderRenqi),
  });
  Node sellPage = Column({
      Caption("shop_sell_hint"),
      Heading("shop_selling"),
      Make<TileShelf>().LINK(goContainerSell),
      Heading("wd_queue"),
      Make<TileShelf>().LINK(goContainerQueue),
      Divider(),
      Row({
          Heading("shop_stock"),
          Caption().OneLine().LINK(goTextSelected).Grow(),
          QuietButton().OnClick("SwitchType", [this] { SwitchType(); }).LINK(buttonFilter),
      }),
      EmptyNote("shop_no_stock").LINK(goStockEmpty),
      Make<TileShelf>().LINK(goContainerEquipment),
  });
  Node buyPage = Column({
      Row({
          IconValue("ui/clock", Small().LINK(goTextRefreshTime)).Grow(),
          GoodButton("shop_buy_all").OnClick("BuyAll", [this] { BuyAll(); }).LINK(goButtonBuyAll),
      }),
      EmptyNote("shop_sold_out").LINK(goBuyEmpty),
      Make<TileShelf>().LINK(goContainerBuy),
      Divider(),
      Heading("shop_your_materials"),
      Make<TileShelf>().LINK(goContainerRes),
  });
  Handle<ScrollView> view;
  // Both pages are built at once into one column and share its scroll view, with a handle for each
  // page as a whole.
  Node pages = Scroll(Column({std::move(sellPage).LINK(goPageSell), std::move(buyPage).LINK(goPageBuy)}));
  BuildingWindow(*this, goBuildingBaseBar, {std::move(tabs), std::move(fame), std::move(pages).LINK(view)});
  // `view` is empty until LINK(view) has run in the call above, so the callback can only be
  // attached here. It keeps the near-screen pass in step with the scrolling.
  view->onValueChanged = Weak([this] { OnScrollValueChange(); });
  goSliderRenqi->SetColor(Palette::kGold);
}
