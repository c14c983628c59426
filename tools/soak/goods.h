// The player's goods, one total per id wherever they are held, and the check that the file on disk holds goods that
// the game held at one of its recent frames: never fewer or more, never an older state, never a mix of two.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Money ("金币"), tickets ("黑市券"), fame ("人气"), and each resource and equipment by its id. An item that moves from
// storage onto a hero or into the take keeps its total; ids at 0 are left out.
using Goods = std::map<std::string, long double>;

void Add(Goods& goods, const std::string& id, long double amount);

// One line with no tab or line break, and back; nothing from a malformed line.
std::string Serialise(const Goods& goods);
std::optional<Goods> ParseGoods(std::string_view text);

// Each id that differs, "id: 3 → 2", fewest first; at most `most` of them.
std::string Differences(const Goods& from, const Goods& to, std::size_t most = 6);

// What a save's text holds: storage, the shop's racks and purse and, while an expedition is suspended in it, its
// heroes' equipment and its take. Curse items are unlocked once rather than counted, so one worn counts for nothing.
// Nothing from a text that is not a save.
std::optional<Goods> GoodsInSave(std::string_view text);

// Adds what an expedition's snapshot holds: the heroes' equipment and the take.
void AddExpedition(const nlohmann::ordered_json& snapshot, const std::set<std::string>& curseItems, Goods& goods);

// The states of the goods that a running game went through, from the last one known to be on disk on.
class GoodsHistory {
 public:
  struct Mismatch {
    std::string what;    // The same for every case of one fault: which goods the file has more or fewer of.
    std::string detail;  // This case: the nearest state the game held, and how the file differs from it.
  };

  // The goods the game held at the end of a frame.
  void Held(std::int64_t frame, const Goods& goods);

  // The file as it was at the end of a frame. It must hold one of the states held since the last state that was on
  // disk, which it then becomes; an older state or a state never held is a mismatch, and changes nothing.
  std::optional<Mismatch> OnDisk(std::int64_t frame, const Goods& goods);

  // The same for the file met after a kill, without taking it as the new state on disk.
  std::optional<Mismatch> Check(const Goods& goods) const;

  // The file is gone, as when the player deletes the game: from now on only what the game holds counts.
  void Forget();

  // The frame of the last state known to be on disk; -1 before there is one.
  std::int64_t SettledFrame() const;

 private:
  struct State {
    std::int64_t frame;
    Goods goods;
  };

  std::optional<std::size_t> Match(const Goods& goods) const;
  Mismatch Explain(const Goods& goods) const;

  std::vector<State> states_;
  std::size_t settled_ = 0;  // Index of the last state known to be on disk.
};
