/*
 * Builds the options window: one card with the language, music and sound buttons, a second with
 * the tutorial and save buttons, and a credit line below. Each button calls a DialogOption method
 * by way of a lambda.
 */
#include "shell/theme/theme.h"
#include "town/options/dialog_option.h"

namespace {

// The icon keeps its size and the control grows into the rest of the row.
Node Setting(const std::string& spritePath, Node control) { return Row({Icon(spritePath, 48), control.Grow()}); }

}  // namespace

void DialogOption::Build() {
  // These buttons get no text key, only a handle through which they can be reached later.
  Node settings = Column({
      Setting("ui/language", MainButton().OnClick("ChangeLang", [this] { ChangeLang(); }).LINK(goButtonLang)),
      Setting("ui/music", GoodButton().OnClick("SwitchMusic", [this] { SwitchMusic(); }).LINK(goButtonMusic)),
      Setting("ui/sound", GoodButton().OnClick("SwitchAudio", [this] { SwitchAudio(); }).LINK(goButtonAudio)),
  });
  Node tutorial = ButtonRow({
      QuietButton("ui_skip_tutorial").OnClick("JumpGuide", [this] { JumpGuide(); }).LINK(goButtonJumpGuide),
      QuietButton("ui_restart_tutorial").OnClick("RestartGuide", [this] { RestartGuide(); }),
  });
  Node saves = ButtonRow({
      QuietButton("ui_cloud_save").OnClick("CloudData", [this] { CloudData(); }),
      DangerButton("ui_delete_save").OnClick("DeleteSave", [this] { DeleteSave(); }),
  });
  Window(*this, Title("ui_options"),
         Column({
             Card(std::move(settings)),
             Card(Column({Setting("ui/question", std::move(tutorial)), Setting("ui/cloud", std::move(saves))})),
             Fixed(Small(), "Icons: game-icons.net (CC BY 3.0)").Tint(Palette::kDim).Centred(),
         }));
}
