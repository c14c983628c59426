// The options panel: sound, language, the tutorial, cloud save, and starting over.
#pragma once

#include "shell/dialogs/dialog_confirm.h"

class ButtonFace;

class DialogOption : public DialogOf<DialogOption>, public DialogConfirm::IDialogConfirmYesHandler {
 public:
  void SwitchMusic();
  void SwitchAudio();
  void ChangeLang();
  void DeleteSave();
  void JumpGuide();
  void RestartGuide();
  void CloudData();

  // The ad services keep no cache, so no button calls this.
  void CleanAdvCach() {}

  void OnYes(const std::string& callId) override;

  void Build() override;
  void Update() override;

 private:
  Handle<ButtonFace> goButtonMusic;
  Handle<ButtonFace> goButtonAudio;
  Handle<ButtonFace> goButtonLang;
  Handle<ButtonFace> goButtonJumpGuide;
};
