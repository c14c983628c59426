// What the cloud-save server is sent, and how its answers are told apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/http.h"

namespace Cloud {

// A user name and a password exactly as typed. The server gets them without the white space at their ends.
struct Credentials {
  std::string username;
  std::string password;

  bool IsComplete() const;
  bool HasValidName() const;
};

// The middle half of the password's MD5 digest, as 16 upper-case hexadecimal digits; none when this system cannot
// make the digest.
std::optional<std::string> Digest(std::string_view password);

// Their URLs hold the digest and their headers the access token: neither may reach the log. None without a digest, so
// that nothing stands in for the password.
std::optional<Http::Request> BackupRequest(const Credentials& credentials, std::string_view saveText);
std::optional<Http::Request> RestoreRequest(const Credentials& credentials);

// A short answer to a restore is a message for the player; a longer one claims to be a save.
bool IsMessage(std::string_view answer);

}  // namespace Cloud
