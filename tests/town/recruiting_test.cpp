#include "combat/hero.h"
#include "economy/buildings.h"
#include "economy/game_data.h"
#include "economy/stage_rules.h"
#include "playtest/screen.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "town/stages/stage_button.h"
#include "town/team/dialog_form_team.h"
#include "town/town_fixture.h"

namespace {

using MajorType = MajorHelper::MajorType;
using FormState = DialogFormTeam::FormState;

class RecruitingTest : public TownTest {
 protected:
  // The first stage's team panel, with the shop standing so that the stage list opens.
  void OpenFirstStage() {
    StartTown();
    GameData::GetBuildingData(Building::kShop)->level = 1;
    ChooseForStage(0, "form_fight");
    ASSERT_EQ(TopDialog(), "DialogFormTeam");
  }

  static const HeroList& Candidates() { return DialogFormTeam::main->Candidates(); }
};

// The eight drawn at payment come from the last: four of any role, then range, melee, healer and tank.
TEST_F(RecruitingTest, TheDrawnHeroesArriveFromTheLastAfterTheFirstWait) {
  OpenFirstStage();
  Tap("DialogFormTeam/FormTeam");
  ASSERT_EQ(DialogFormTeam::main->state(), FormState::recruiting);

  int frames = 0;
  while (Candidates().empty() && frames < 200) {
    Step();
    ++frames;
  }
  const float firstWait = static_cast<float>(frames) / Driver::kFramesPerSecond;
  EXPECT_GE(firstWait, 1.5f - 0.05f);
  EXPECT_LE(firstWait, 2.5f + 0.05f);

  StepUntil([] { return Candidates().size() >= 8; });
  const MajorType roles[] = {MajorType::range, MajorType::melee, MajorType::healer, MajorType::tank};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Candidates().at(4 + i)->Is(roles[i])) << "arrival " << 5 + i;
}

// Stopping before anyone has come leaves nobody to pick, and only leaving remains.
TEST_F(RecruitingTest, StoppingBeforeTheFirstArrivalLeavesAnEmptyList) {
  OpenFirstStage();
  Tap("DialogFormTeam/FormTeam");
  Tap("DialogFormTeam/StopCallMember");
  Step(90);
  EXPECT_EQ(DialogFormTeam::main->state(), FormState::choosing);
  EXPECT_TRUE(Candidates().empty());
  Tap("DialogFormTeam/Go");
  EXPECT_EQ(TopDialog(), "DialogFormTeam");
}

// The fee's button is grey without the money, and a tap on it says what is short.
TEST_F(RecruitingTest, AFeeThatIsShortIsToldAndNothingIsPaid) {
  StartLateTown();                                       // Stage 38 cleared.
  GameData::GetBuildingData(Building::kInn)->level = 0;  // No income meanwhile.
  Game().money = 0;
  ChooseForStage(39, "form_fight");
  ASSERT_GT(GameHelper::GetFormTeamCost(39, TeamType::kaihuang), 0);
  Tap("DialogFormTeam/FormTeam");
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_not_enough_money")));
  EXPECT_EQ(DialogFormTeam::main->state(), FormState::idle);
  EXPECT_EQ(Game().money, 0);
}

// The quick start lists every curse piece as invented; the altar alone gives one.
TEST_F(RecruitingTest, AfterTheQuickStartNoCandidateWearsACursePiece) {
  StartLateTown();
  ChooseForStage(39, "form_fight");
  Tap("DialogFormTeam/FormTeam");
  StepUntil([] { return Candidates().size() >= 8; });
  int worn = 0;
  for (const auto& hero : Candidates()) {
    for (const std::string& id : hero->listEquipments) {
      if (id.empty()) continue;
      ++worn;
      EXPECT_NE(EquipmentHelper::GetEquipmentData(id)->rare, EquipmentHelper::kCurseRarity) << id;
    }
  }
  EXPECT_GT(worn, 8);
}

}  // namespace
