/*
 * Checks the rules of merging equipment and then plays them in the merge house. A merge spends
 * several copies of one item per attempt and may give one of the next quality. MergeTest opens the
 * house, picks a weapon by rarity, chooses the number of attempts and starts the run, which goes
 * on as game time is stepped. The tests follow it through the stored counts and the dialog's
 * texts, and cover stopping, resuming and running short of copies.
 */
#include "economy/merge.h"
#include "economy/buildings.h"
#include "economy/storage.h"
#include "playtest/screen.h"
#include "shell/dialog.h"
#include "shell/widgets/active_slider_controler.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "town/equipment/dialog_select_equipment_detail_item.h"
#include "town/equipment/dialog_select_equipment_detail_space.h"
#include "town/town_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kSword[] = "木剑";             // Common.
constexpr char kGoodSword[] = "木剑-1";       // Good.
constexpr char kEpicSword[] = "木剑-3";       // Epic.
constexpr char kLegendarySword[] = "木剑-4";  // Never merged.
constexpr char kGoodMilitiaSword[] = "民兵短剑-1";
// A finished attempt plays one of these two sounds, so counting both counts the attempts.
constexpr char kEnhance[] = "audio/sound/qianghuazhuangbei";
constexpr char kFailure[] = "audio/sound/touxi";

TEST(MergeRules, NextQualityChanceAndTime) {
  // An id without a suffix goes to -1 and a numbered one goes up by one; a suffix that is no
  // number gives -0.
  EXPECT_EQ(GameHelper::GetNextQualityId(kSword), kGoodSword);
  EXPECT_EQ(GameHelper::GetNextQualityId("木剑-2"), kEpicSword);
  EXPECT_EQ(GameHelper::GetNextQualityId("木剑-x"), "木剑-0");

  // Copies per attempt by rarity: three for the two lowest, two for the next two. The counts in
  // the tests below are built on these.
  EXPECT_EQ(GameHelper::GetMergeCopies(1), 3);
  EXPECT_EQ(GameHelper::GetMergeCopies(2), 3);
  EXPECT_EQ(GameHelper::GetMergeCopies(3), 2);
  EXPECT_EQ(GameHelper::GetMergeCopies(4), 2);
  EXPECT_EQ(GameHelper::GetMergeRate(1, 10), 0.5f);
  EXPECT_EQ(GameHelper::GetMergeRate(4, 0), 0.1f);

  // The three values lie on one line, falling 0.036 with each step: 1 - 20 * 0.036 = 0.28.
  EXPECT_EQ(GameHelper::GetMergeTime(0), 1.0f);
  EXPECT_FLOAT_EQ(GameHelper::GetMergeTime(20), 0.28f);
  EXPECT_FLOAT_EQ(GameHelper::GetMergeTime(25), 0.1f);
}

class MergeTest : public TownTest {
 protected:
  void SetUp() override {
    StartTown();
    Game().stageDone = 9;  // The merge house opens.
    // At this level an attempt on a common item succeeds half the time, the 50% that the dialog
    // shows below.
    GameData::GetBuildingData(Building::kMerge)->level = 10;
    GameData::dictEquipment.clear();
  }

  void OpenMergeHouse() {
    Tap("ClickUI:out");
    StepSeconds(1.2f);
    Tap("building:merge");
  }

  // Weapons: the picker opens on the rarity it showed last.
  void PickWeapon(const std::string& id) {
    Tap("Select:0");
    // Works for rarities 1 to 4, the ones that have a key; for any other the index would leave the
    // array.
    const int rare = EquipmentHelper::GetEquipmentData(id)->rare;
    while (TextOf("SwitchFilt") != LangHelper::GetString(kRarityKeys[rare - 1])) Tap("SwitchFilt");
    // An entry may still be a placeholder, which Cards() does not find, so some frames pass before
    // the search.
    Step(10);
    for (Object* card : Cards()) {
      if (card->Get<DialogSelectEquipmentDetailItem>()->eid == id) return Tap(*card);
    }
    throw Failure("no card of " + id);
  }

  std::vector<Object*> Cards() const {
    return Screen::Named("DialogSelectEquipmentSimpler/DialogSelectEquipmentDetailItem");
  }

  // The picker's entries in their order, those not yet shown as cards marked by a prefix. Each
  // child has to be either a card or a space.
  std::vector<std::string> CardIds() const {
    std::vector<std::string> ids;
    for (const auto& child : Find("DialogSelectEquipmentSimpler/svContainer").Children()) {
      if (const auto* card = child->Get<DialogSelectEquipmentDetailItem>()) {
        ids.push_back(card->eid);
      } else {
        ids.push_back("placeholder " + child->Get<DialogSelectEquipmentDetailSpace>()->eid);
      }
    }
    return ids;
  }

  // The most attempts: the number picker starts there.
  void ChooseMost() { Tap("DialogSelectNumber/Confirm"); }

  // Of common swords, and stays within the first.
  void StartTwoAttempts() {
    // Six copies make two attempts of three. Replacing the whole storage also drops the good
    // swords that an earlier round made.
    GameData::dictEquipment = {{kSword, 6}};
    OpenMergeHouse();
    PickWeapon(kSword);
    ChooseMost();
    Tap("Merge");
    StepSeconds(0.3f);
  }

  std::string Line(const char* key, int value) const { return LangHelper::GetString(key) + std::to_string(value); }

  // Tells a finished run from an unfinished one by the attempts left. A run that was stopped with
  // attempts left also counts as running, so wait on this only where the run can reach its end.
  bool Runs() const { return Has("DialogMerge") && TextOf("DialogMerge/goTextLeft") != Line("wd_merge_left", 0); }

  // Indexed by rarity minus one, so the order matters.
  static constexpr const char* kRarityKeys[] = {"normal", "good", "rare", "epic"};
};

TEST_F(MergeTest, OnlyPiecesThatCoverAnAttemptAreOffered) {
  // Seven good swords cover two attempts of three and five epic ones two attempts of two, with one
  // left over each time. Two good militia swords and a single one of the next quality fall short,
  // and the nine legendary swords are never offered.
  GameData::dictEquipment = {{kGoodSword, 7}, {kEpicSword, 5},        {kLegendarySword, 9}, {"小圆盾", 9},
                             {"治疗药1", 9},  {kGoodMilitiaSword, 2}, {"民兵短剑-2", 1}};
  EXPECT_THAT(GameHelper::GetMergeCandidates(EquipmentHelper::StoreType::weapon), ElementsAre(kGoodSword, kEpicSword));
  OpenMergeHouse();

  // Held, attempts at most.
  for (const auto& [id, most] : {std::pair{kGoodSword, 2}, std::pair{kEpicSword, 2}}) {
    SCOPED_TRACE(id);
    PickWeapon(id);
    EXPECT_EQ(TopDialog(), "DialogSelectNumber");
    EXPECT_EQ(TextOf("DialogSelectNumber/goTextNum"), std::to_string(most));
    Tap("DialogSelectNumber/Hide");
  }
  Tap("Select:0");
  // Four presses go once round the four rarities, so each is looked at before the filter is back
  // where it began.
  for (int press = 0; press < 4; ++press) {
    EXPECT_THAT(CardIds(), testing::Not(Contains(kLegendarySword)));
    Tap("SwitchFilt");
  }
}

TEST_F(MergeTest, EachAttemptTakesItsCopiesWhateverItGivesAndIsSaved) {
  GameData::dictEquipment[kSword] = 9;
  OpenMergeHouse();
  PickWeapon(kSword);
  ChooseMost();
  EXPECT_EQ(TextOf("DialogMerge/goTextRate"), LangHelper::GetString("wd_merge_rate_1") + "50%");
  EXPECT_EQ(TextOf("DialogMerge/goTextLeft"), Line("wd_merge_left", 3));
  // Choosing the attempts takes nothing yet; copies go only as the attempts are made.
  EXPECT_EQ(GameHelper::GetEquipmentNum(kSword), 9);

  // Drops the sounds heard so far, so that the count below holds only those of the run.
  TakeSounds();
  Tap("Merge");
  StepUntil([] { return GameHelper::GetEquipmentNum(kSword) == 6; });
  // Saved in the middle of the run, after the first attempt. The colon keeps the text from
  // matching the good sword, whose id starts the same way.
  EXPECT_THAT(saves.Read(GameData::kFileName), HasSubstr(std::string(kSword) + ":6"));
  StepUntil([this] { return !Runs(); });

  // The outcome is left to chance, so the checks compare with what was really made: with two
  // successes the dialog must show one failure.
  const int succeeded = GameHelper::GetEquipmentNum(kGoodSword);
  EXPECT_EQ(GameHelper::GetEquipmentNum(kSword), 0);
  EXPECT_EQ(TextOf("DialogMerge/goTextSucc"), Line("wd_merge_succ", succeeded));
  EXPECT_EQ(TextOf("DialogMerge/goTextFail"), Line("wd_merge_fail", 3 - succeeded));
  int outcomes = 0;
  for (const std::string& sound : TakeSounds()) outcomes += sound == kEnhance || sound == kFailure;
  EXPECT_EQ(outcomes, 3);
  // The bar reads as a finished run, and empties for the next pick.
  const auto& bar = *Find("DialogMerge/goSlider").Get<ActiveSliderControler>();
  EXPECT_EQ(bar.Value(), bar.max);

  // Finished: a new pick is needed before Merge acts again.
  GameData::dictEquipment[kSword] = 9;
  Tap("Merge");
  StepSeconds(1);
  EXPECT_EQ(GameHelper::GetEquipmentNum(kSword), 9);

  // Takes back the nine swords put in by hand, so storage is as the run left it.
  GameData::dictEquipment[kSword] = 0;
  Reload();
  EXPECT_EQ(GameHelper::GetEquipmentNum(kSword), 0);
  EXPECT_EQ(GameHelper::GetEquipmentNum(kGoodSword), succeeded);
}

TEST_F(MergeTest, CancellingOrClosingStopsBetweenAttemptsAndMergeGoesOn) {
  // The cancel button, closing the dialog and switching to another tab must all stop the run
  // alike.
  for (const char* stop : {"Cancel", "DialogMerge/Hide", "ClickUI:storage"}) {
    SCOPED_TRACE(stop);
    StartTwoAttempts();
    Tap(stop);
    // Longer than an attempt takes even at its slowest, 1 second, so a run that went on would have
    // taken copies by now.
    StepSeconds(1);
    EXPECT_EQ(GameHelper::GetEquipmentNum(kSword), 6);

    Dialog::HideAllDialogs();
    Settle();
    OpenMergeHouse();
    // The pick and its two attempts outlast the closed dialog, so Merge can be tapped without
    // choosing again.
    EXPECT_EQ(TextOf("DialogMerge/goTextLeft"), Line("wd_merge_left", 2));
    Tap("Merge");
    StepUntil([this] { return !Runs(); });
    EXPECT_EQ(GameHelper::GetEquipmentNum(kSword), 0);
    Tap("DialogMerge/Hide");
    Settle();
  }
}

TEST_F(MergeTest, CopiesThatRunShortStopTheRunWithNothingTaken) {
  StartTwoAttempts();
  // Falls below the three copies needed while the first attempt is under way; the attempt must
  // then neither take the two nor count as made.
  GameData::dictEquipment[kSword] = 2;
  StepSeconds(1);
  EXPECT_EQ(GameHelper::GetEquipmentNum(kSword), 2);
  EXPECT_EQ(TextOf("DialogMerge/goTextLeft"), Line("wd_merge_left", 2));

  // Stopped, not finished: Merge goes on once there are copies again.
  GameData::dictEquipment[kSword] = 3;
  Tap("Merge");
  StepUntil([] { return GameHelper::GetEquipmentNum(kSword) == 0; });
  Step();
  // One of the two attempts was made with the three new copies, so one is left.
  EXPECT_EQ(TextOf("DialogMerge/goTextLeft"), Line("wd_merge_left", 1));
}

TEST_F(MergeTest, ThePickerShowsOneRarityAtATimeAndOpensOnTheLast) {
  std::vector<std::string> common;
  for (const std::string& id : EquipmentHelper::GetAllEquipmentId()) {
    const auto item = EquipmentHelper::GetEquipmentData(id);
    if (item->storeType != EquipmentHelper::StoreType::weapon) continue;
    if (item->rare == 1 && common.size() < 15) common.push_back(id);
  }
  ASSERT_EQ(common.size(), 15u);
  // Three copies of a common weapon, or two of an epic one, cover exactly one attempt, which is
  // enough to be offered.
  for (const std::string& id : common) GameData::dictEquipment[id] = 3;
  GameData::dictEquipment[kEpicSword] = 2;
  OpenMergeHouse();
  Tap("Select:0");
  Step(10);
  EXPECT_EQ(TextOf("SwitchFilt"), LangHelper::GetString("normal"));
  const std::vector<std::string> cards = CardIds();
  ASSERT_EQ(cards.size(), 15u);
  // After ten frames fourteen entries are cards and only the last is still a placeholder.
  EXPECT_EQ(cards.back().rfind("placeholder ", 0), 0u);
  EXPECT_EQ(std::ranges::count_if(cards, [](const std::string& id) { return id.starts_with("placeholder"); }), 1);

  // Starting at normal, six presses go past epic back to normal and end on rare, a rarity of which
  // nothing is held.
  for (const char* key : {"good", "rare", "epic", "normal", "good", "rare"}) {
    Tap("SwitchFilt");
    EXPECT_EQ(TextOf("SwitchFilt"), LangHelper::GetString(key));
  }
  Tap("DialogSelectEquipmentSimpler/Hide");
  Tap("Select:0");
  Step(5);
  // Reopening stays on rare although it is empty, and shows the message instead of moving on to a
  // rarity with cards.
  EXPECT_EQ(TextOf("SwitchFilt"), LangHelper::GetString("rare"));
  EXPECT_TRUE(CardIds().empty());
  EXPECT_TRUE(Shows(LangHelper::GetString("merge_pick_none")));
  Tap("SwitchFilt");
  EXPECT_THAT(CardIds(), ElementsAre(kEpicSword));

  Tap(*Cards().front());
  EXPECT_EQ(TopDialog(), "DialogSelectNumber");
  EXPECT_FALSE(Has("DialogSelectEquipmentSimpler"));
  // Two epic copies at two per attempt allow one attempt.
  EXPECT_EQ(TextOf("DialogSelectNumber/goTextNum"), "1");
}

}  // namespace
