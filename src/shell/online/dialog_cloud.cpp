#include "shell/online/dialog_cloud.h"

#include "combat/battle_data.h"
#include "economy/game_data.h"
#include "engine/fetch.h"
#include "engine/ui/input_field.h"
#include "options/game_option.h"
#include "options/player_files.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/dialogs/dialog_confirm.h"
#include "tables/lang_helper.h"

namespace {

void Tell(std::string_view key) { DialogAlert::main->Show(LangHelper::GetString(key)); }

void Remember(const Cloud::Credentials& credentials) {
  GameOption::main->username = credentials.username;
  GameOption::main->password = credentials.password;
  GameOption::Save();
}

void Adopt(const std::string& answer, const Cloud::Credentials& credentials) {
  // A proxy's error page is long too, and must not cost the player the game on this device.
  if (!GameData::IsReadable(answer)) return Tell("wd_conn_error");
  if (!PlayerFiles::Write(GameData::kFileName, answer)) return Tell("ui_cloud_restore_failed");
  Remember(credentials);
  GameData::Load();
  // As at a start: a backup whose expedition cannot be played on goes aside as it came, before the clock saves.
  BattleData::DropIfBroken();
  Tell("wd_load_succ");
}

}  // namespace

bool DialogCloud::Show(bool fly) {
  GameOption::FetchPassword();
  goInputUsername->SetText(GameOption::Current().username);
  goInputPassword->SetText(GameOption::Current().password);
  block_ = false;
  return Dialog::Show(fly);
}

void DialogCloud::Update() {
  Dialog::Update();
  // It keeps its room, so that the buttons stay under the finger.
  goTextBusy->tint.a = block_ ? 1 : 0;
}

Cloud::Credentials DialogCloud::Typed() const { return {goInputUsername->Text(), goInputPassword->Text()}; }

bool DialogCloud::MayStart() const {
  const Cloud::Credentials credentials = Typed();
  if (!credentials.IsComplete()) {
    Tell("wd_empty_usernamepassword");
    return false;
  }
  if (!credentials.HasValidName()) {
    Tell("wd_username_only_alphanumeric");
    return false;
  }
  return !block_;
}

void DialogCloud::Save() {
  if (!MayStart()) return;
  StopAllSequences();
  StartSequence(Backup());
}

void DialogCloud::Load() {
  if (!MayStart()) return;
  DialogConfirm::main->Show(LangHelper::GetString("wd_cloud_load_warning"), Weak([this] {
                              StopAllSequences();
                              StartSequence(Restore());
                            }));
}

Sequence DialogCloud::Backup() {
  // After a failed save the file is older than the game, and perhaps older than the backup it would replace.
  const std::optional<std::string> saveText = GameData::Save() ? PlayerFiles::Read(GameData::kFileName) : std::nullopt;
  if (!saveText) {
    Tell("ui_cloud_backup_failed");
    co_return;
  }

  const Cloud::Credentials credentials = Typed();
  std::optional<Http::Request> request = Cloud::BackupRequest(credentials, *saveText);
  if (!request) {
    Tell("wd_conn_error");
    co_return;
  }
  block_ = true;
  Fetch fetch(std::move(*request));
  const Http::Response response = co_await fetch;
  if (response.Failed()) {
    Tell("wd_conn_error");
  } else {
    DialogAlert::main->Show(response.text);
    Remember(credentials);
  }
  block_ = false;
}

Sequence DialogCloud::Restore() {
  const Cloud::Credentials credentials = Typed();
  std::optional<Http::Request> request = Cloud::RestoreRequest(credentials);
  if (!request) {
    Tell("wd_conn_error");
    co_return;
  }
  block_ = true;
  Fetch fetch(std::move(*request));
  const Http::Response response = co_await fetch;
  if (response.Failed()) {
    Tell("wd_conn_error");
  } else if (Cloud::IsMessage(response.text)) {
    DialogAlert::main->Show(response.text);
  } else {
    Adopt(response.text, credentials);
  }
  block_ = false;
}
