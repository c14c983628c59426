// Lets the player pick a whole number with a slider and step buttons.
#pragma once

#include <functional>

#include "shell/dialog.h"

class Label;
class Slider;

class DialogSelectNumber : public DialogOf<DialogSelectNumber> {
 public:
  class IDialogSelectNumberHandler {
   public:
    virtual ~IDialogSelectNumberHandler() = default;
    virtual void OnDialogSelectNumberSelect(int num) = 0;
  };

  // A `storageNum` of 0 or more is shown beside the number, which starts at `min` with `bMin` and else at `max`.
  // The answer comes before the dialog closes.
  void Show(int min, int max, Handle<IDialogSelectNumberHandler> cb, int storageNum, bool bMin);
  void Show(int min, int max, std::function<void(int)> acb, int storageNum, bool bMin);

  void ChangeNum(int value);
  void Confirm();

  void Build() override;
  void Update() override;

 private:
  Handle<Slider> goSlider;
  Handle<Label> goTextNum;
  std::function<void(int)> onConfirm_;
  int storageNum_ = -1;
};
