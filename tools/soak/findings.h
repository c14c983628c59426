// What a soak tool found: each fault once, with how often it came and the first place it came.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

class Findings {
 public:
  // `kind` is a short word ("crash", "log", ...), `what` the fault itself, `where` how to meet it again.
  // True when it is the first of its kind and text.
  bool Add(const std::string& kind, const std::string& what, const std::string& where);

  bool Empty() const { return faults_.empty(); }
  std::int64_t Count() const;

  // One line each, most frequent first, to standard output.
  void Print() const;

  void Merge(const Findings& other);

  // A line each, for a parent process to read back.
  std::string Serialise() const;
  void Parse(const std::string& text);

 private:
  struct Seen {
    std::int64_t count = 0;
    std::string where;
  };
  std::map<std::pair<std::string, std::string>, Seen> faults_;
};
