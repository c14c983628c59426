// A game killed while a party is hired, or as it sets out, finds on disk every item lent from storage and everything
// paid for a party that was not stored yet.
#include <nlohmann/json.hpp>

#include "combat/scene_transfer.h"
#include "economy/game_data.h"
#include "economy/hiring.h"
#include "economy/storage.h"
#include "engine/scene.h"
#include "options/json.h"
#include "shell/dialog.h"
#include "tables/scene_names.h"
#include "tables/util.h"
#include "town/team_fixture.h"

namespace {

constexpr double kDay = 24 * 3600;

class LentItemsTest : public TeamTest {
 protected:
  nlohmann::json File() { return nlohmann::json::parse(saves.Read(GameData::kFileName)); }

  int InFile(const std::string& item) {
    return ValueOr(Util::String2DictInt(File().at("strEquipment").get<std::string>()), item);
  }

  // A quest renews, which saves; then the clock saves no more for a while.
  void SaveByTheClock() {
    StepSeconds(3);
    ASSERT_FALSE(Game().listQuests.empty());
    const std::size_t quests = Game().listQuests.size();
    Game().listQuests.pop_back();
    StepSeconds(1.5f);
    ASSERT_EQ(File().at("listQuests").size(), quests);
  }

  // A stage 0 party of one tank, one healer and two others; the tank wears an item lent from the `stored` in storage.
  std::string HireEquippedParty(int stored) {
    HireCandidates(0);
    tank_ = &CardOf(MajorType::tank);
    Tap(tank_->GetObject());
    for (const MajorType role : {MajorType::healer, MajorType::melee, MajorType::range}) Tap(CardOf(role).GetObject());
    std::string item = ItemFor(*tank_->hero, 0);
    GameHelper::StoreEquipment(item, stored);
    Tap(*tank_->GetObject().FindDescendant("EquipmentSlotCtrl"));
    Tap("DialogChangeEquipment/goContainer/DialogSelectEquipmentDetailItem");
    EXPECT_EQ(tank_->hero->listEquipments.at(0), item);
    EXPECT_EQ(GameHelper::GetEquipmentNum(item), stored - 1);
    return item;
  }

  HeroInfoCtrl* tank_ = nullptr;
};

enum class Moment { lent, caughtUp, rerolled, reverted, left, allHidden };

class LentItemsAtEveryMoment : public LentItemsTest, public testing::WithParamInterface<Moment> {};

TEST_P(LentItemsAtEveryMoment, AreInStorageWhenTheGameIsKilled) {
  StartEarlyTown();
  Game().money = 1'000'000;
  const std::string item = HireEquippedParty(1);
  switch (GetParam()) {
    case Moment::lent:
      ASSERT_NO_FATAL_FAILURE(SaveByTheClock());
      break;
    case Moment::caughtUp:
      // A day and more away: the quests run out and new ones are saved.
      Skip(2 * kDay);
      Step(2);
      ASSERT_GT(File().at("time").get<double>(), Game().time - kDay);
      break;
    case Moment::rerolled:
      ASSERT_NO_FATAL_FAILURE(SaveByTheClock());
      DialogFormTeam::main->OnRefresh(tank_->GetObject().SiblingIndex());
      Tap("ClickYes");
      break;
    case Moment::reverted:
      ASSERT_NO_FATAL_FAILURE(SaveByTheClock());
      Tap(*tank_->GetObject().FindDescendant("EquipmentSlotCtrl"));
      Tap("DialogChangeEquipment/UnEquip");
      break;
    case Moment::left:
      Tap("DialogFormTeam/AskHide");
      Tap("ClickYes");
      ASSERT_NO_FATAL_FAILURE(SaveByTheClock());
      break;
    case Moment::allHidden:
      // As the deleting of the save does before it deletes, which may fail.
      Dialog::HideAllDialogs();
      ASSERT_NO_FATAL_FAILURE(SaveByTheClock());
      break;
  }
  // Taken from storage in the panel's eyes, yet in the file; and once back, in the file once.
  EXPECT_EQ(GameHelper::GetEquipmentNum(item), GetParam() == Moment::lent || GetParam() == Moment::caughtUp ? 0 : 1);
  EXPECT_EQ(InFile(item), 1);
  Kill();
  EXPECT_EQ(GameHelper::GetEquipmentNum(item), 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, LentItemsAtEveryMoment,
                         testing::Values(Moment::lent, Moment::caughtUp, Moment::rerolled, Moment::reverted,
                                         Moment::left, Moment::allHidden));

TEST_F(LentItemsTest, ThePartyIsOnDiskWithWhatItTookAtEveryFrameOfSettingOut) {
  StartEarlyTown();
  Game().fame = 10;
  // A suspended expedition, which the new one replaces.
  const nlohmann::json suspended = {{"stageId", 3}, {"floorIndex", 1}};
  Game().battleData = *Json::Document::Parse(suspended.dump());
  Game().inbattle = true;
  const std::string item = HireEquippedParty(2);
  Tap("DialogFormTeam/Go");
  Tap("ClickYes");  // Every hero's consumable slot is empty.
  EXPECT_FALSE(Game().inbattle);

  // Until the new expedition is stored, the file is as it was before: the item home, the fame unpaid, the old
  // expedition kept.
  int frames = 0;
  for (; !File().at("battleData").contains("team"); ++frames) {
    ASSERT_LT(frames, 10 * kFramesPerSecond);
    const nlohmann::json saved = File();
    EXPECT_EQ(saved.at("battleData"), suspended);
    EXPECT_EQ(saved.at("inbattle"), true);
    EXPECT_EQ(saved.at("fame"), 10);
    EXPECT_EQ(InFile(item), 2);
    Step();
  }
  EXPECT_GT(frames, 0);
  EXPECT_EQ(Scene::ActiveName(), SceneName::kExpedition);

  // From then on the tank holds it in the stored expedition, and the fame is paid.
  for (int more = 0; more < 3; ++more, Step()) {
    const nlohmann::json saved = File();
    EXPECT_EQ(saved.at("inbattle"), true);
    EXPECT_EQ(saved.at("fame"), 0);
    EXPECT_EQ(saved.at("battleData").at("fameChange"), 10);
    EXPECT_EQ(InFile(item), 1);
    int worn = 0;
    for (const auto& hero : saved.at("battleData").at("team").at("listHeros")) {
      const auto& equipments = hero.at("listEquipments");
      worn += static_cast<int>(std::count(equipments.begin(), equipments.end(), item));
    }
    EXPECT_EQ(worn, 1);
  }
  Kill();
  EXPECT_TRUE(Game().inbattle);
  EXPECT_EQ(GameHelper::GetEquipmentNum(item), 1);
}

TEST_F(LentItemsTest, AGameKilledAsThePartySetsOutKeepsItsItemsAndFame) {
  StartEarlyTown();
  Game().fame = 10;
  const std::string item = HireEquippedParty(1);
  Tap("DialogFormTeam/Go");
  Tap("ClickYes");
  ASSERT_EQ(Scene::ActiveName(), SceneName::kExpedition);
  ASSERT_FALSE(File().at("inbattle").get<bool>());
  Kill();
  EXPECT_FALSE(Game().inbattle);
  EXPECT_EQ(Game().fame, 10);
  EXPECT_EQ(GameHelper::GetEquipmentNum(item), 1);
}

TEST_F(LentItemsTest, AKilledGameFindsTheHalfFeeThatLeavingTheEndlessStageGivesBack) {
  const int fee = OpenEndlessTeamForming();
  const std::int64_t money = Game().money;
  Tap("DialogFormTeam/FormTeam");
  ASSERT_EQ(Game().money, money - fee);
  EXPECT_EQ(File().at("money").get<std::int64_t>(), money - fee + fee / 2);
  Kill();
  // The inn earns a little meanwhile.
  EXPECT_NEAR(static_cast<double>(Game().money), static_cast<double>(money - fee + fee / 2), 200);
}

}  // namespace
