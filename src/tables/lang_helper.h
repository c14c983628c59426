// The game's texts by key, in three languages.
#pragma once

#include <string>
#include <string_view>

namespace LangHelper {

struct LangData {
  std::string id;
  std::string zhs;
  std::string zht;
  std::string en;
};

void Load();

// In the current language, and good until the next Load. A missing key is logged and gives "".
const std::string& GetString(std::string_view langId);

// A key's texts in every language; null, with nothing logged, for a missing key. Good until the next Load.
const LangData* Find(std::string_view langId);

}  // namespace LangHelper
