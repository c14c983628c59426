#include "options/game_option.h"

#include <optional>
#include <string_view>

#include "options/json.h"
#include "options/player_files.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/keyring.h"
#include "platform/log.h"

namespace {

// What the keyring holds as far as we know. Touching a keyring can make the desktop ask to unlock it, so we do so
// only when we must.
std::string storedPassword;

// The unreadable file last warned about, by its text (none when it could not be opened): a start reads the options
// more than once, and one damaged file is one warning.
std::optional<std::optional<std::string>> unreadableFileTold;

void StorePassword(const std::string& password) {
  Keyring::Current().WritePassword(password);
  storedPassword = password;
}

void ApplyLanguage() { Fonts::UseTraditionalForms(GameOption::main->lang == Lang::kTraditional); }

GameOption ReadFile() {
  const std::optional<std::string> text = PlayerFiles::Read(GameOption::kFileName);
  GameOption options;
  const Json::Status status = text ? Json::Read(*text, options) : Json::Status{"cannot be opened"};
  if (status) {
    unreadableFileTold.reset();
    return options;
  }
  if (!unreadableFileTold || *unreadableFileTold != text) {
    Log::Warning("{} is unreadable ({}), using the default options", GameOption::kFileName, status.error);
    unreadableFileTold.emplace(text);
  }
  return {};
}

}  // namespace

std::shared_ptr<GameOption> GameOption::main;

const GameOption& GameOption::Current() {
  static const GameOption kDefaults;
  return main ? *main : kDefaults;
}

void GameOption::Init() {
  if (main) return;
  main = std::make_shared<GameOption>();
  ApplyLanguage();
  Load();
}

void GameOption::Load() {
  if (!Files::Exists(PlayerFiles::Path(kFileName))) return;
  main = std::make_shared<GameOption>(ReadFile());
  ApplyLanguage();
  if (main->password.empty()) {
    storedPassword.clear();
    FetchPassword();
  } else {
    StorePassword(main->password);
    Save();
  }
}

void GameOption::Reset() {
  main.reset();
  storedPassword.clear();
  unreadableFileTold.reset();
}

bool GameOption::Save() {
  Init();
  ApplyLanguage();
  if (main->password != storedPassword) StorePassword(main->password);
  return PlayerFiles::Write(kFileName, Json::Write(*main));
}

void GameOption::FetchPassword() {
  if (!main || main->username.empty() || !main->password.empty()) return;
  main->password = storedPassword = Keyring::Current().ReadPassword();
}

const std::string& GameOption::Localise(const std::string& zhs, const std::string& zht, const std::string& en) {
  static const std::string kNone;
  const std::string_view code = Current().lang;
  if (code == Lang::kSimplified) return zhs;
  if (code == Lang::kTraditional) return zht;
  return code == Lang::kEnglish ? en : kNone;
}

void GameOption::Members(Json::Archive& member) {
  member("audio", audio);
  member("music", music);
  member("username", username);
  if (member.IsReading()) member("password", password);  // Older files kept it here.
  member("lang", lang);
}
