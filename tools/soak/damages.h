// The ways a save file is damaged: cut short, bytes changed, values of the wrong type, extreme numbers, unknown ids,
// members lost or repeated, and a broken expedition snapshot.
#pragma once

#include <random>
#include <string>

struct Damage {
  std::string kind;  // A word for the report.
  std::string text;  // The damaged file.
};

// `original` is the text of a save or an options file.
Damage Spoil(const std::string& original, std::mt19937_64& random);
