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
    if (entry == entries_.end()) entry = entries_.emplace(key, Entry{make()}).first;
    entry->second.lastUse = round_;
    return entry->second.value;
  }

  // Counts as a use, if the key is there.
  void Keep(const Key& key) {
    if (const auto entry = entries_.find(key); entry != entries_.end()) entry->second.lastUse = round_;
  }

  // What was used since the last call stays. Of the rest, the most recently used stay as far as they fit the budget.
  void Trim(std::size_t budget) {
    Shed(budget);
    ++round_;
  }

  // The same, without ending the round: what a Get returned before stays good unless it was idle.
  void Shed(std::size_t budget) {
    std::vector<typename Entries::iterator> idle;
    std::size_t bytes = 0;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (entry->second.lastUse == round_) continue;
      idle.push_back(entry);
      bytes += Cost(entry->second);
    }
    if (bytes <= budget) return;
    std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastUse > b->second.lastUse; });
    for (; bytes > budget; idle.pop_back()) {
      bytes -= Cost(idle.back()->second);
      entries_.erase(idle.back());
    }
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
  std::uint64_t round_ = 0;
};
