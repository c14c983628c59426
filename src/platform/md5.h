// The MD5 digest (RFC 1321), which the cloud server's protocol asks for.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

using Md5Digest = std::array<std::uint8_t, 16>;

// None when this system cannot make one: the library that offers it is missing, or offers no MD5.
std::optional<Md5Digest> Md5(std::string_view bytes);

// What Md5 asks, for tests that need a digest that fails; null puts the system's library back.
using Md5Source = std::optional<Md5Digest> (*)(std::string_view bytes);
void InstallMd5(Md5Source source);
