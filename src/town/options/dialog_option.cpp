/*
 * Handles the options window: sound switches, language, the tutorial, cloud data and deleting the
 * saved game. Preferences are changed in GameOption and saved there at once, whereas tutorial
 * progress belongs to the game and is saved with GameData. Update reads the current values back
 * into the buttons, so the handlers need not touch the display.
 */
#include "town/options/dialog_option.h"

#include <algorithm>

#include "economy/game_data.h"
#include "options/game_option.h"
#include "options/player_files.h"
#include "platform/files.h"
#include "platform/log.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/online/dialog_cloud.h"
#include "shell/theme/buttons.h"
#include "tables/lang_helper.h"
#include "tables/sound_helper.h"
#include "town/hud/player_guide.h"

namespace {

struct Language {
  const char* code;
  const char* label;
  const char* next;
};

// The next fields form a ring, simplified to traditional to English and back, so repeated presses
// reach each language.
constexpr Language kLanguages[] = {
    {Lang::kSimplified, "lang:简中", Lang::kTraditional},
    {Lang::kTraditional, "lang:繁中", Lang::kEnglish},
    {Lang::kEnglish, "lang:English", Lang::kSimplified},
};

const Language* CurrentLanguage() {
  const auto found = std::ranges::find(kLanguages, GameOption::main->lang, &Language::code);
  // A language code outside the table gives null; the callers then leave both the button's text
  // and the setting as they are.
  return found == std::end(kLanguages) ? nullptr : found;
}

void ShowSwitch(ButtonFace& button, const char* key, bool on) {
  button.SetKind(on ? ButtonKind::good : ButtonKind::quiet);
  button.SetText(LangHelper::GetString(key) + ":" + LangHelper::GetString(on ? "on" : "off"));
}

// Takes the option by reference, so both sound switches share the same steps of flipping, saving
// and clicking.
void Toggle(bool& option) {
  option = !option;
  GameOption::Save();
  SoundHelper::PlayAudio(Sound::kClick);
}

}  // namespace

void DialogOption::Update() {
  Dialog::Update();
  ShowSwitch(*goButtonMusic, "music", GameOption::main->music);
  ShowSwitch(*goButtonAudio, "audio", GameOption::main->audio);
  if (const Language* language = CurrentLanguage()) goButtonLang->SetText(language->label);
  goButtonJumpGuide->SetEnabled(!PlayerGuide::IsSkipped());
}

void DialogOption::SwitchMusic() { Toggle(GameOption::main->music); }

void DialogOption::SwitchAudio() { Toggle(GameOption::main->audio); }

void DialogOption::ChangeLang() {
  if (const Language* language = CurrentLanguage()) GameOption::main->lang = language->next;
  GameOption::Save();
}

// Only asks; the deletion happens in OnYes, which ignores the call id, so an empty one will do.
void DialogOption::DeleteSave() { DialogConfirm::main->Show(LangHelper::GetString("wd_delete_savedata"), this, ""); }

void DialogOption::OnYes(const std::string&) {
  // First, because open panels hold records of the old game and may save it as they close.
  Dialog::HideAllDialogs();
  if (const std::error_code error = Files::Remove(PlayerFiles::Path(GameData::kFileName))) {
    Log::Error("cannot delete the save file: {}", error.message());
    DialogAlert::main->Show(LangHelper::GetString("ui_delete_failed"));
    // Leaving here keeps the old game loaded, in line with the file that could not be removed.
    return;
  }
  // The old game is dropped before Init sets up its successor.
  GameData::main = nullptr;
  GameData::Init();
}

void DialogOption::JumpGuide() {
  PlayerGuide::Skip();
  // The tutorial's progress lives in the game's flags, so it is the game that must be saved, not
  // the options.
  GameData::Save();
}

void DialogOption::RestartGuide() {
  PlayerGuide::Restart();
  GameData::Save();
}

void DialogOption::CloudData() { DialogCloud::main->Show(false); }
