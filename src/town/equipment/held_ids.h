// Whether storage holds other things than before: a panel that sorts what is held sorts it again only then.
#pragma once

#include <string>
#include <vector>

class HeldIds {
 public:
  // True when the ids of which at least one is held, in storage's order, differ from those of the previous call.
  template <class Amounts>
  bool Changed(const Amounts& amounts) {
    if (Matches(amounts)) return false;
    ids_.clear();
    for (const auto& [id, amount] : amounts) {
      if (amount >= 1) ids_.push_back(id);
    }
    return true;
  }

 private:
  // Compares in place, since this is asked every frame of thousands of ids.
  template <class Amounts>
  bool Matches(const Amounts& amounts) const {
    std::size_t next = 0;
    for (const auto& [id, amount] : amounts) {
      if (!(amount >= 1)) continue;
      if (next == ids_.size() || ids_[next] != id) return false;
      ++next;
    }
    return next == ids_.size();
  }

  std::vector<std::string> ids_;
};
