// The party has fallen and got up once more: the player pays for the revival to stand, or gives up the expedition.
#pragma once

#include "shell/dialog.h"

class ButtonFace;
class Button;

class DialogGameover : public DialogOf<DialogGameover> {
 public:
  void Build() override;
  void Update() override;

  void ClickGuanggao();
  void ClickDianquan();
  void ClickDili();
  void GiveUp();

 private:
  static void Enable(const Handle<Object>& button, bool enabled);

  Handle<Object> buttonGuanggao;
  Handle<Object> buttonDili;
  Handle<Object> buttonDianquan;
  Handle<ButtonFace> textButtonDili;
  Handle<ButtonFace> textButtonDianquan;
};
