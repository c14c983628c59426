// What team forming has taken out of the stored game for a party that is not stored yet: the items lent to its
// candidates from storage, the half of the fee that leaving gives back, and once the party sets out, the fame paid for
// it and the suspended expedition that it replaces.
//
// Until the party that set out is stored with its expedition, a save writes the game as it was before: the lent items
// back in storage, the refund paid as leaving would pay it, the fame unpaid, the suspended expedition kept. So a game
// killed at any moment of team forming, or before the expedition's first store, finds nothing gone. The live game shows
// what was taken, as the panels count it.
#pragma once

#include <cstdint>
#include <string>

#include "tables/dict.h"

namespace GameHelper {

// Takes one from storage for a candidate. False, taking nothing, when storage has none (the storage logs it).
bool LendEquipment(const std::string& id);

// Puts one back into storage.
void ReturnLentEquipment(const std::string& id);

// Leaving team forming gives back this much of the fee.
void OweOnLeaving(std::int64_t money);

// Pays what leaving gives back and forgets everything lent: the items are back in storage by then.
std::int64_t PayOnLeaving();

// The party sets out with what it holds, and `fame` is paid for it; takes the suspended expedition, which the new one
// replaces. Everything stays in the saved game until a save stores the new expedition.
void SetOut(float fame);

// Forgets everything lent, which now belongs where it is: a party that went elsewhere, or a game that was replaced.
void ForgetLent();

// Puts every lent item back into storage and forgets the rest, unless the party has set out: for a panel that closes
// without the player leaving it.
void ReturnAllLent();

// For whoever counts the player's goods.
const DictInt& LentEquipment();

// While one lives, the game's money, fame and suspended expedition are as a save writes them; it gives back the live
// ones when it ends. A save that stores the expedition of a party that has set out settles what the party took.
class LentInSave {
 public:
  LentInSave();
  ~LentInSave();
  LentInSave(const LentInSave&) = delete;
  LentInSave& operator=(const LentInSave&) = delete;

  // The stored equipment as the save writes it.
  DictInt Equipment() const;

 private:
  std::int64_t money_;
  float fame_;
  bool keepsSuspended_ = false;
};

}  // namespace GameHelper
