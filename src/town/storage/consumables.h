// What opening boxes from the storage does: posters lengthen the shop's sale, gold boxes hold money and chests are
// rolled. Taking the boxes, telling the player and saving are the caller's.
#pragma once

#include <optional>
#include <string>

#include "tables/dict.h"

namespace Consumables {

struct Effect {
  enum class Kind { poster, goldBox, chest };

  Kind kind = Kind::chest;
  int saleSeconds = 0;  // What a poster added to the sale.
  DictInt contents;     // What a chest held; it is in storage already.
};

// None, and nothing changed, for an id that no rule opens.
std::optional<Effect> Open(const std::string& id, int count);

}  // namespace Consumables
