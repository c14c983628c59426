#include "platform/md5.h"

#include <openssl/evp.h>

#include "platform/log.h"
#include "platform/shared_library.h"

namespace {

// Only the cloud save asks for a digest, so OpenSSL's library is loaded then.
struct Crypto {
  SharedLibrary library{"libcrypto.so.3"};
  decltype(&EVP_Digest) digest = library.Find<decltype(EVP_Digest)>("EVP_Digest");
  decltype(&EVP_md5) md5 = library.Find<decltype(EVP_md5)>("EVP_md5");
};

}  // namespace

std::array<std::uint8_t, 16> Md5(std::string_view bytes) {
  static const Crypto crypto;
  std::array<std::uint8_t, 16> digest{};
  if (!crypto.library.Error().empty()) {
    Log::Error("OpenSSL cannot be loaded: {}", crypto.library.Error());
  } else if (!crypto.digest(bytes.data(), bytes.size(), digest.data(), nullptr, crypto.md5(), nullptr)) {
    Log::Error("This system's OpenSSL offers no MD5");
  }
  return digest;
}
