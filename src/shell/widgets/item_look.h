// How an item looks, whether it is a piece of equipment or a material.
#pragma once

#include <string>

#include "shell/theme/pieces.h"

struct ItemLook {
  enum class Kind { equipment, material, unknown };

  // An unknown id is logged, and looks like a question mark that has the id for its name.
  static ItemLook Of(const std::string& id);

  Kind kind = Kind::unknown;
  std::string name;
  int rare = RarityFrame::kEmpty;
  const Sprite* sprite = nullptr;
};
