/*
 * Makes digests through a replaceable function, by default one that calls OpenSSL from a library
 * loaded at run time. Failures are logged and give no digest.
 */
#include "platform/md5.h"

#include <openssl/evp.h>

#include "platform/log.h"
#include "platform/shared_library.h"

namespace {

// Only the cloud save asks for a digest, so OpenSSL's library is loaded then.
struct Crypto {
  SharedLibrary library{"libcrypto.so.3"};
  // Members are initialised in the order they are declared, so the library must stay above the
  // functions found in it.
  decltype(&EVP_Digest) digest = library.Find<decltype(EVP_Digest)>("EVP_Digest");
  decltype(&EVP_md5) md5 = library.Find<decltype(EVP_md5)>("EVP_md5");
};

std::optional<Md5Digest> SystemMd5(std::string_view bytes) {
  // Loaded by the first call and kept for the run; a failed load is not tried again.
  static const Crypto crypto;
  if (!crypto.library.Error().empty()) {
    Log::Error("OpenSSL cannot be loaded: {}", crypto.library.Error());
    return std::nullopt;
  }
  Md5Digest digest{};
  const EVP_MD* md5 = crypto.md5();
  // EVP_Digest returns 0 when it fails, and `digest` is then not used.
  if (!md5 || !crypto.digest(bytes.data(), bytes.size(), digest.data(), nullptr, md5, nullptr)) {
    Log::Error("This system's OpenSSL offers no MD5");
    return std::nullopt;
  }
  return digest;
}

Md5Source source = SystemMd5;

}  // namespace

std::optional<Md5Digest> Md5(std::string_view bytes) { return source(bytes); }

void InstallMd5(Md5Source md5) { source = md5 ? md5 : SystemMd5; }
