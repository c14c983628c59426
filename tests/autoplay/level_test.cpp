// The plain player against the later chapters: a party ten levels below a stage, in the gear of its own level, loses
// most of its fights there.

#include <fmt/core.h>

#include "autoplay/player.h"
#include "combat/hero.h"
#include "expedition/expedition_fixture.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/stage_helper.h"

namespace {

constexpr int kLevelsTooLow = 10;
constexpr int kTrials = 3;

// The newest batch item of each worn slot that a hero of the level may wear: what a town at that progress makes.
void DressForLevel(HeroList& heroes) {
  for (const auto& hero : heroes) {
    const auto major = hero->GetMajorData();
    for (std::size_t slot = 0; slot < major->listEquipmentSlots.size(); ++slot) {
      const std::string& type = major->listEquipmentSlots[slot];
      if (type == Slot::kConsumable) continue;
      RecordPtr<EquipmentHelper::EquipmentData> best;
      for (const std::string& id : EquipmentHelper::GetAllEquipmentId()) {
        const auto item = EquipmentHelper::GetEquipmentData(id);
        if (item->equipmentType == type && item->batch && item->levelNeed <= hero->level &&
            (!best || item->levelNeed > best->levelNeed)) {
          best = item;
        }
      }
      hero->listEquipments.at(slot) = best ? best->id : "";
    }
  }
}

class LevelTest : public ExpeditionTest {
 protected:
  int Wins(int stageId, int heroLevel) {
    int wins = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
      Game().stageDone = stageId - 1;
      SendParty(stageId, heroLevel, DressForLevel);
      Autoplay::Player player(*this);
      if (player.PlayRunningExpedition(stageId).won) ++wins;
    }
    return wins;
  }
};

TEST_F(LevelTest, APartyTenLevelsTooLowLosesMostFightsFromChapterThreeOn) {
  StartTown();
  for (const int stageId : {20, 35, 50}) {
    const int level = StageHelper::GetStageData(std::to_string(stageId))->level;
    EXPECT_LE(Wins(stageId, level - kLevelsTooLow), kTrials / 2) << "stage " << stageId;
  }
}

}  // namespace
