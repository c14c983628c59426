// Asks how many pieces a production line makes in one batch, with the batch's time and materials.
#pragma once

#include <memory>
#include <string>

#include "economy/records.h"
#include "shell/dialog.h"

class ButtonFace;
class Label;
class Slider;

class DialogSelectProduceNum : public DialogOf<DialogSelectProduceNum> {
 public:
  class IDialogSelectProduceNumHandler {
   public:
    virtual ~IDialogSelectProduceNumHandler() = default;
    virtual void OnSelect(const std::string& equipmentId, int num) = 0;
  };

  // Only for a production line.
  using Dialog::Show;
  void Show(const std::string& equipmentId, std::shared_ptr<WorkLine> workLine,
            Handle<IDialogSelectProduceNumHandler> cb);

  // From one piece up to what fits into the line's longest batch, and no more than its largest.
  void SetUI() override;

  void AddNum(int offset);

  // Only when the storage holds the batch's materials.
  void Confirm();

  void Build() override;
  void Update() override;

 private:
  int Num() const;

  Handle<Label> goTextName;
  Handle<Label> goTextNum;
  Handle<Label> goTextTime;
  Handle<Slider> goSlider;
  Handle<Object> goContainer;
  Handle<ButtonFace> goButtonConfirm;
  std::string eid;
  std::shared_ptr<WorkLine> workLine;
  Handle<IDialogSelectProduceNumHandler> cb;
  int min = 1;
  int max = 1;
};
