/*
 * A slider holds the number being picked, and the label is rewritten from it on each Update, so
 * steps and drags need no notice of their own. Both Show overloads end in the one taking a
 * function, which Confirm later calls with the slider's value.
 */
#include "shell/dialogs/dialog_select_number.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "tables/lang_helper.h"
#include "tables/numbers.h"

void DialogSelectNumber::Show(int min, int max, Handle<IDialogSelectNumberHandler> cb, int storageNum, bool bMin) {
  const auto tellHandler = [cb](int num) {
    if (cb) cb->OnDialogSelectNumberSelect(num);
  };
  Show(min, max, tellHandler, storageNum, bMin);
}

void DialogSelectNumber::Show(int min, int max, std::function<void(int)> acb, int storageNum, bool bMin) {
  storageNum_ = storageNum;
  goSlider->SetRange(min, max);
  goSlider->SetValue(bMin ? min : max);
  onConfirm_ = std::move(acb);
  Dialog::Show(false);
}

void DialogSelectNumber::ChangeNum(int value) { goSlider->SetValue(Saturating::Add(goSlider->Value(), value)); }

void DialogSelectNumber::Confirm() {
  // Calls a copy, since an answer that calls Show replaces onConfirm_ while it is still running.
  if (const auto answer = onConfirm_) answer(goSlider->Value());
  Hide();
}

void DialogSelectNumber::Update() {
  Dialog::Update();
  std::string text = std::to_string(goSlider->Value());
  // With 3 picked and 12 stored, the text is "3(", the word, then "12)".
  if (storageNum_ >= 0) text += "(" + LangHelper::GetString("wd_instorage") + std::to_string(storageNum_) + ")";
  goTextNum->SetText(text);
}
