// What the plain player packs: each consumable falls in one of a few kinds of supply, and each party place carries one.
#pragma once

#include <string>

namespace Autoplay {

enum class Supply { food, light, healing, sanity, other };

inline constexpr Supply kPacked[] = {Supply::food, Supply::light, Supply::healing, Supply::sanity};

// The kind of supply that an item's skill gives; other for an item that is no consumable of these kinds.
Supply SupplyOf(const std::string& eid);

// The kind that the party's place `index` carries.
inline Supply SupplyFor(int index) { return kPacked[index % std::size(kPacked)]; }

}  // namespace Autoplay
