#include "platform/md5.h"

#include <openssl/evp.h>

#include "platform/log.h"

std::array<std::uint8_t, 16> Md5(std::string_view bytes) {
  std::array<std::uint8_t, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    Log::Error("This system's OpenSSL offers no MD5");
  }
  return digest;
}
