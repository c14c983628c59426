// Dictionaries by id that keep the order in which their keys were first added.
#pragma once

#include <tsl/ordered_map.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Lets a string_view or a literal be looked up without making a string of it.
struct IdHash {
  std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
};

// Iteration gives constant pairs: change a value through operator[], at() or an iterator's value(). The values lie
// in a vector, as most dictionaries hold a handful: adding a key may move them, so hold no reference across it.
template <class V>
using Dict = tsl::ordered_map<std::string, V, IdHash, std::equal_to<>, std::allocator<std::pair<std::string, V>>,
                              std::vector<std::pair<std::string, V>>>;

using DictInt = Dict<int>;
using DictFloat = Dict<float>;
using DictDouble = Dict<double>;

template <class V>
V ValueOr(const Dict<V>& dict, std::string_view key, typename Dict<V>::mapped_type otherwise = {}) {
  const auto found = dict.find(key);
  return found == dict.end() ? otherwise : found->second;
}

template <class V>
std::vector<std::string> KeysOf(const Dict<V>& dict) {
  std::vector<std::string> keys;
  keys.reserve(dict.size());
  for (const auto& entry : dict) keys.push_back(entry.first);
  return keys;
}
