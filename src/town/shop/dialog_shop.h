// The shop: racks that sell the town's equipment over time, and the hourly offer of materials to buy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/equipment_list.h"
#include "economy/records.h"
#include "shell/dialogs/dialog_confirm.h"
#include "shell/dialogs/dialog_select_number.h"
#include "shell/widgets/item_icon_num_price_ctrl.h"
#include "town/equipment/held_ids.h"

class ActiveSliderControler;
class BuildingBaseBar;
class ButtonFace;
class Label;
class TileShelf;

class DialogShop : public DialogOf<DialogShop>,
                   public ItemIconNumPriceCtrl::IItemIconNumPriceCtrlHandler,
                   public DialogSelectNumber::IDialogSelectNumberHandler,
                   public DialogConfirm::IDialogConfirmYesHandler {
 public:
  bool bSell = true;

  void ShowSell();
  void ShowBuy();
  void SwitchType();
  void BuyAll();

  // The near-screen pass; the scroll view calls it as it moves.
  void OnScrollValueChange();

  void OnIItemIconNumPriceCtrlClick(Object& go) override;
  void OnDialogSelectNumberSelect(int num) override;
  void OnYes(const std::string& callId) override;

  void SetUI() override;
  void Build() override;
  void Start() override;
  void Update() override;

 private:
  // What one shelf's tiles show, by place; a tap acts on that record, wherever the list has moved it since.
  using Shown = std::vector<std::weak_ptr<ItemInShopInfo>>;

  void ShowPage(bool sell);
  void Refresh();
  bool FitShelves();
  void FillRacks();
  const std::vector<EquipmentPtr>& Stock();
  void FillStock();
  void FillBuyList();
  void FillStoredMaterials();
  void TakeBack(const std::shared_ptr<ItemInShopInfo>& rack);
  void AskBuy(const std::shared_ptr<ItemInShopInfo>& line);

  Handle<ButtonFace> buttonSell;
  Handle<ButtonFace> buttonBuy;
  Handle<BuildingBaseBar> goBuildingBaseBar;
  Handle<Object> goPageSell;
  Handle<Object> goPageBuy;
  Handle<TileShelf> goContainerSell;
  Handle<TileShelf> goContainerQueue;
  Handle<TileShelf> goContainerEquipment;
  Handle<TileShelf> goContainerBuy;
  Handle<TileShelf> goContainerRes;
  Handle<Object> goStockEmpty;
  Handle<Object> goBuyEmpty;
  Handle<Label> goTextRefreshTime;
  Handle<Label> goTextSelected;
  Handle<ActiveSliderControler> goSliderRenqi;
  Handle<ButtonFace> buttonFilter;
  Handle<Label> goTextFame;
  Handle<Object> goButtonBuyAll;

  std::string selectType;
  std::string selectedEquipmentId;
  std::weak_ptr<ItemInShopInfo> goTemp;  // The selling rack whose removal awaits confirmation.
  Shown buyAllLines_;                    // The offer that the player agreed to buy whole.
  Shown shownSell_;
  Shown shownQueue_;
  Shown shownBuy_;
  std::vector<EquipmentPtr> stock_;  // Of stockType_, sorted, while storage holds the same.
  HeldIds stockHeld_;
  std::string stockType_;
};
