// Keeps what is costly to make for drawing, within a budget of memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

// A Value tells its size through Bytes().
template <class Key, class Value>
class PaintCache {
 public:
  // The reference is good until Trim.
  template <class Make>
  const Value& Get(const Key& key, Make make) {
    auto entry = entries_.find(key);
    if (entry == entries_.end()) {
      entry = entries_.emplace(key, Entry{make()}).first;
      bytes_ += Cost(entry->second);
    }
    entry->second.lastUse = round_;
    return entry->second.value;
  }

  // Drops the longest unused until the rest fit. What was used since the last call stays, whatever its size.
  void Trim(std::size_t budget) {
    if (bytes_ > budget) {
      std::vector<typename Entries::iterator> idle;
      for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->second.lastUse != round_) idle.push_back(entry);
      }
      std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastUse > b->second.lastUse; });
      for (; bytes_ > budget && !idle.empty(); idle.pop_back()) {
        bytes_ -= Cost(idle.back()->second);
        entries_.erase(idle.back());
      }
    }
    ++round_;
  }

 private:
  struct Entry {
    Value value;
    std::uint64_t lastUse = 0;
  };
  using Entries = std::map<Key, Entry>;

  static std::size_t Cost(const Entry& entry) {
    constexpr std::size_t kOverhead = 512;
    return entry.value.Bytes() + kOverhead;
  }

  Entries entries_;
  std::size_t bytes_ = 0;
  std::uint64_t round_ = 0;
};
