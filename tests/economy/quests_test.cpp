/*
 * Checks the quest board: how it fills and expires, how a quest's need and reward follow from the
 * random draws, and when stored equipment satisfies a need. A need or reward is text of the form
 * id:count, where the id may carry a quality suffix such as -2. Scripted draws make exact texts
 * comparable; elsewhere a hundred random quests are taken.
 */
#include "economy/quests.h"

#include <set>

#include "economy/storage.h"
#include "economy/town_fixture.h"
#include "support/scripted_random.h"
#include "tables/tables.h"
#include "tables/util.h"

namespace {

using namespace GameHelper;
using Quests = TownTest;

TEST_F(Quests, TheBoardFillsOneAtATimeAndDropsTheExpired) {
  Game().stageDone = 5;
  // Each refresh adds one quest until three are open; the fourth call changes nothing.
  for (const std::size_t open : {1, 2, 3, 3}) {
    RefreshQuests();
    EXPECT_EQ(Game().listQuests.size(), open);
  }
  EXPECT_EQ(folder.Read("gamesave.save"), GameData::SaveText());

  const auto first = Game().listQuests.front();
  EXPECT_EQ(first->ExpireTime, Game().time + 18 * 3600);
  // A quest still stands in the very second it expires and goes one second later. Its place may be
  // filled by the same refresh, so the check is for this quest and not for a shorter board.
  Game().time = first->ExpireTime;
  RefreshQuests();
  EXPECT_EQ(Game().listQuests.front(), first);
  Game().time += 1;
  RefreshQuests();
  EXPECT_THAT(Game().listQuests, testing::Not(testing::Contains(first)));
}

TEST_F(Quests, NeedAndRewardFollowTheDraws) {
  AddItem("new", 2, {}, 100);
  AddItem("dear", 11, {}, 2'000'000'000);
  for (const char* key : {"q_name_a2", "q_name_b3", "q_desc_3"}) tables.Add("lang", key);
  Tables::LoadAll();
  Game().stageDone = 9;
  const struct {
    int level;
    std::deque<int> ints;  // After the two name parts and the item: the count's extra, the reward's kind, which box.
    std::deque<float> shares;
    const char* need;
    const char* reward;
  } cases[] = {
      {0, {3, 1}, {}, "木剑:41", "金币:620"},
      {0, {0, 0}, {0.9f}, "木剑:38", "黑市券:10"},
      {0, {0, 2, 99}, {}, "木剑:38", "优秀装备宝箱:2"},
      {4, {0, 2, 99}, {0.5f}, "new:7", "中冒险祭海报:2"},
      {5, {2, 1}, {0.5f, 0.5f, 0.1f, 0.9f}, "new-2:3", "金币:170000"},
      {5, {3, 0}, {0.5f, 0.01f}, "new-3:3", "黑市券:120"},
      {6, {0, 1}, {0.5f, 0.4f}, "dear:5", "金币:2147483647"},
  };
  const auto random = ScriptedRandom::Install();
  for (const auto& [level, ints, shares, need, reward] : cases) {
    random->ints = ints;
    // The draws 2 and 3 choose q_name_a2 and q_name_b3, and the description takes its number from
    // the second of them.
    random->ints.insert(random->ints.begin(), {2, 3, 0});
    random->shares = shares;
    const auto quest = GenQuest(level);
    EXPECT_EQ(quest->questLevel, level);
    EXPECT_EQ(quest->strNeed, need);
    EXPECT_EQ(quest->strReward, reward);
    EXPECT_EQ(quest->name + "/" + quest->desc, "q_name_a2q_name_b3/q_desc_3");
  }
}

TEST_F(Quests, ALevelWithoutCandidatesDropsAndNoneAtAllGivesNoQuest) {
  Game().stageDone = 59;
  std::set<std::string> rewards;
  for (int i = 0; i < 100; ++i) {
    const auto quest = GenQuest(3);
    EXPECT_EQ(quest->questLevel, 1);
    rewards.emplace(Util::Piece(quest->strReward, ':', 0));
  }
  EXPECT_TRUE(rewards.contains(Res::kHolyWater));

  Game().listEquipmentInvented.clear();
  Game().stageDone = 0;
  RefreshQuests();
  EXPECT_TRUE(Game().listQuests.empty());
  // Two lines in the whole test also show that the hundred drops to level 1 above were not logged
  // as failures.
  EXPECT_EQ(log.Count("generate quest fail, level:"), 2);
}

TEST_F(Quests, ANeedMatchesItsQualityExactly) {
  AddQuest("木剑-2:3");
  // With false the quality is ignored, but the rest of the id must match whole: 木 alone is no
  // match for 木剑.
  EXPECT_TRUE(IsQuestItem("木剑", false));
  EXPECT_FALSE(IsQuestItem("木剑", true));
  EXPECT_FALSE(IsQuestItem("木", false));
  EXPECT_TRUE(IsQuestItem("木剑-2", true));

  StoreEquipment({{"木剑", 9}, {"木剑-2", 2}});
  // Nine plain swords do not help; only the two of quality 2 count towards the three.
  EXPECT_FALSE(Game().listQuests[0]->CanFinish());
  StoreEquipment("木剑-2", 1);
  EXPECT_TRUE(Game().listQuests[0]->CanFinish());
}

}  // namespace
