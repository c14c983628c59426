// What the words of an attacker do when a normal blow lands.
#pragma once

class BattleObject;

namespace Fight {

// Runs before the blow's damage.
void ApplyOnHitWords(BattleObject& attacker, BattleObject& target, bool sneak);

}  // namespace Fight
