// Hiring adventurers: what it costs, and the draws that make a candidate.
#pragma once

#include <string>
#include <vector>

enum class TeamType {
  kaihuang,  // The first clear of a stage, or the endless stage.
  biandang,  // A repeat fight.
  saodang,   // A sweep.
};

// Everything that is drawn for a candidate; combat makes the Hero of it.
struct HeroDraft {
  std::string name;
  std::string majorId;
  int level = 1;
  std::vector<std::string> listEquipments;     // One id per slot of the class, "" for an empty slot.
  std::vector<std::string> listAdditionWords;  // The born affix, if any.
};

namespace GameHelper {

int GetFormTeamCost(int stageId, TeamType tt);

// The price of the next reroll after `times` of them.
int GetFormTeamRefreshCost(int stageId, int times);

// The bounds, in seconds, of the wait for each further candidate.
inline float GetFormTeamTimeSpanMin() { return 1.5f; }
inline float GetFormTeamTimeSpanMax() { return 2.5f; }

inline int GetHeroLevelMax() { return 60; }

// `majorType` is a role name, or "" for a random role. A role without a bought class draws from its lowest classes.
HeroDraft DraftHero(int stageId, TeamType tt, const std::string& majorType);

// A starting item for a slot type, or "".
std::string GetRandomEquipment(const std::string& eType, int level, TeamType tt);
std::string GetRandomHeroName();

// A levelled word id, or "" when no word qualifies.
std::string GetRandomBornBuff();
std::string GetRandomBornDeBuff();

}  // namespace GameHelper
