// Enumerations by the names that the tables give them, listed in the order of their values.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

template <class Enum>
Enum EnumByName(std::span<const std::string_view> names, std::string_view name, Enum otherwise) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<Enum>(i);
  }
  return otherwise;
}

// Empty for a value that has no name.
template <class Enum>
std::string NameOfEnum(std::span<const std::string_view> names, Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return std::string(index < names.size() ? names[index] : "");
}
