/*
 * Turns credentials and a save into HTTP requests, and sorts answers by length. Both requests go
 * through Post, which puts the trimmed name and the password's digest in the URL path and the
 * access token in a header.
 */
#include "shell/online/cloud_protocol.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/md5.h"
#include "platform/settings.h"
#include "tables/util.h"

namespace Cloud {
namespace {

constexpr std::size_t kLongestMessage = 20;  // In UTF-16 units.
constexpr std::string_view kEscaped = " &;:<>=?'/\\!#%+$,{}|^[]@\"`";

bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

std::string FormEncoded(std::string_view text) {
  std::string body;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Works byte by byte, so "a b" becomes "a%20b" and a two-byte "é" becomes "%c3%a9". The
    // unsigned copy matters, as a plain char may be negative.
    if (byte < 0x20 || byte > 0x7E || kEscaped.find(c) != std::string_view::npos) {
      body += fmt::format("%{:02x}", byte);
    } else {
      body += c;
    }
  }
  return body;
}

std::optional<Http::Request> Post(std::string_view operation, const Credentials& credentials, std::string body) {
  const std::optional<std::string> digest = Digest(Util::Trim(credentials.password));
  if (!digest) return std::nullopt;
  const platform::BuildSettings& settings = platform::Settings();
  // The name enters the path unescaped, so callers check HasValidName first.
  return Http::Request{
      .url = fmt::format("{}/{}/{}/{}", settings.server, operation, Util::Trim(credentials.username), *digest),
      .body = std::move(body),
      .headers = {{"pd", settings.accessToken}, {"Content-Type", "application/x-www-form-urlencoded"}},
  };
}

}  // namespace

bool Credentials::IsComplete() const { return !Util::IsBlank(username) && !Util::IsBlank(password); }

// An empty name passes here; IsComplete is what rejects it.
bool Credentials::HasValidName() const { return std::ranges::all_of(Util::Trim(username), IsAsciiLetterOrDigit); }

std::optional<std::string> Digest(std::string_view password) {
  const std::optional<Md5Digest> bytes = Md5(password);
  if (!bytes) return std::nullopt;
  std::string digest;
  // Bytes 4 to 11 give two digits each.
  for (int i = 4; i < 12; ++i) digest += fmt::format("{:02X}", (*bytes)[i]);
  return digest;
}

std::optional<Http::Request> BackupRequest(const Credentials& credentials, std::string_view saveText) {
  return Post("save", credentials, FormEncoded(saveText));
}

std::optional<Http::Request> RestoreRequest(const Credentials& credentials) { return Post("load", credentials, ""); }

bool IsMessage(std::string_view answer) {
  std::size_t units = 0;
  for (const char c : answer) {
    const auto byte = static_cast<unsigned char>(c);
    // UTF-8 continuation bytes are skipped, and a four-byte character counts as two units, a
    // surrogate pair. "é😀" is six bytes but three units. Exactly 20 units is still a message, and
    // so is an empty answer.
    const bool startsCharacter = (byte & 0xC0) != 0x80;
    if (startsCharacter) units += byte >= 0xF0 ? 2 : 1;
  }
  return units <= kLongestMessage;
}

}  // namespace Cloud
