// The town's storage: equipment, materials and boxes in three tabs, where a tile is read, boxes are opened and stock
// is thrown away.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/dialog.h"
#include "shell/widgets/item_icon_num_ctrl.h"
#include "town/equipment/held_ids.h"

class ButtonFace;
class DialogSelectEquipmentDetailItem;
class Label;
struct Sprite;

class DialogStorage : public DialogOf<DialogStorage>, public ItemIconNumCtrl::IItemIconNumCtrlHandler {
 public:
  std::string selectedId;  // "" for none.

  // Every opening ends on the boxes tab.
  bool Show(bool fly) override;
  void SetUI() override;
  void Hide() override;
  void SilentHide() override;

  void ClickEquip();
  void ClickRes();
  void ClickBox();
  void Use();
  void Discard();
  void OnScrollValueChange();

  void OnClick(const std::string& id) override;

  // Every id of the equipment inventory, the highest `levelNeed` first; equals keep the inventory's order.
  static std::vector<std::string> GetOrderedEquips();

  void Build() override;
  void Update() override;

 private:
  enum class Shelf { none, equipment, materials, boxes };

  // What one tile shows.
  struct Entry {
    std::string id;
    int rare = 0;
    const Sprite* sprite = nullptr;
    int num = 0;
  };

  // The tiles of a shelf in the order they are shown.
  static std::vector<Entry> Listed(Shelf shelf);
  const std::vector<Entry>& Entries();
  static std::optional<Entry> EquipmentEntry(const std::string& id, int rare);
  static std::optional<Entry> ResourceEntry(const std::string& id, int rare, bool boxes);

  void Switch(Shelf shelf);
  // One tile a frame, with the frame rate uncapped meanwhile.
  Sequence ShowItems();
  void StopBuilding();
  void AddTile(const Entry& entry);
  void Fill(const Entry& entry, ItemIconNumCtrl& tile);
  void FillTiles();
  void ShowSelection();
  void UseBoxes(const std::string& id, int n);
  void AskDiscard(Shelf shelf, const std::string& id, int n);
  void DiscardNow(Shelf shelf, const std::string& id, int n);
  int StoredCount(Shelf shelf, const std::string& id) const;

  Handle<Object> goContainer;
  Handle<DialogSelectEquipmentDetailItem> goEquipmentInfo;
  Handle<Label> goTextInfo;
  Handle<Object> goEmptyNote;
  Handle<ButtonFace> goButtonEquip;
  Handle<ButtonFace> goButtonRes;
  Handle<ButtonFace> goButtonBox;
  Handle<Object> goButtonUse;
  Handle<Object> goButtonDiscard;
  Shelf shelf_ = Shelf::none;
  std::vector<Entry> listed_;  // Of listedShelf_, while storage holds the same.
  Shelf listedShelf_ = Shelf::none;
  HeldIds held_;
  bool building_ = false;
};
