// The list in which the player chooses what a work line invents or makes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/records.h"
#include "shell/dialog.h"
#include "town/equipment/dialog_select_equipment_detail_item.h"
#include "town/work_lines/dialog_select_produce_num.h"

class ButtonFace;
class EquipmentCardList;
class Label;

// While it is open, the panel of the line's building is put away; Hide1 brings it back.
class DialogSelectEquipmentDetail : public DialogOf<DialogSelectEquipmentDetail>,
                                    public DialogSelectEquipmentDetailItem::IDialogSelectEquipmentDetailItemHandler,
                                    public DialogSelectProduceNum::IDialogSelectProduceNumHandler {
 public:
  class IDialogSelectEquipmentDetailHandler {
   public:
    virtual ~IDialogSelectEquipmentDetailHandler() = default;

    // `num` is the batch size, 1 for an invention.
    virtual void OnSelectedEquipment(const std::string& id, int num) = 0;
  };

  using Dialog::Show;
  void Show(std::shared_ptr<WorkLine> workline, Handle<IDialogSelectEquipmentDetailHandler> cb);

  void ShowBatch() { SetFilter(true, false); }
  void ShowRare() { SetFilter(false, true); }
  void ShowAll() { SetFilter(false, false); }

  // Refills the list from the game state.
  void SetUI() override;
  void Hide() override;
  void SilentHide() override;
  void Hide1();

  void OnSelect(const std::string& equipmentId) override;
  void OnSelect(const std::string& equipmentId, int num) override;

  void Build() override;
  void Update() override;

 private:
  void SetFilter(bool batch, bool rare);
  bool IsInvention() const;
  std::vector<std::string> Candidates() const;
  Sequence Fill(std::vector<std::string> ids);
  void StopFilling();

  Handle<Label> goTitle;
  Handle<EquipmentCardList> goContainer;
  Handle<Label> goTextEmpty;
  Handle<Label> goTextFilter;
  Handle<ButtonFace> goButtonShowBatch;
  Handle<ButtonFace> goButtonShowRare;
  Handle<ButtonFace> goButtonShowAll;
  Handle<IDialogSelectEquipmentDetailHandler> cb;
  std::shared_ptr<WorkLine> workline;
  bool bShowBatch = false;
  bool bShowRare = false;
  bool isFac = false;
  bool filling_ = false;
};
