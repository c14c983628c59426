// The player's options and their file. The password lives in the keyring and never in the file.
#pragma once

#include <memory>
#include <string>

namespace Json {
class Archive;
}

namespace Lang {
inline constexpr char kSimplified[] = "zhs";
inline constexpr char kTraditional[] = "zht";
inline constexpr char kEnglish[] = "en";
}  // namespace Lang

struct GameOption {
  static constexpr char kFileName[] = "gameoption.save";

  bool audio = true;
  bool music = true;
  std::string username;
  std::string password;
  std::string lang = Lang::kSimplified;

  // Null until Init.
  static std::shared_ptr<GameOption> main;

  // `main`, or the defaults while there is none.
  static const GameOption& Current();

  static void Init();
  static void Load();

  // Back to before the first Init: no options, and nothing known of what the keyring holds.
  static void Reset();

  // False when the file could not be written; PlayerFiles has then logged it and told the player.
  static bool Save();

  // A slow keyring may have had no answer at the load, so whoever is about to show the password asks again.
  static void FetchPassword();

  // The one of three texts that is in the current language; "" for an unknown language code.
  static const std::string& Localise(const std::string& zhs, const std::string& zht, const std::string& en);

  void Members(Json::Archive& member);
};
