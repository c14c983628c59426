// The turn's rules on a floor laid out by hand: what a step costs, what a monster in sight does, what objects do.
#include <algorithm>
#include <string_view>

#include "combat/word.h"
#include "expedition/expedition_fixture.h"
#include "tables/ids.h"

namespace {

constexpr char kMelee[] = "史莱姆";
constexpr char kRanged[] = "乌鸦";
constexpr float kStepSanity = 0.5f;  // Stage 0's.
// Food paid for one turn; the tests add it beforehand or count it in multiples to see how many
// turns have been paid.
constexpr float kTurnFood = 1.7f;

// Stage 0 (level 1), its floor emptied: every cell hidden but the start, which is opened, and a party with no items
// or words, whose resistances would shrink the losses.
class BareFloorTest : public ExpeditionTest {
 protected:
  void SetUp() override {
    StartTown();
    SendParty(0, 10, [](HeroList& heroes) {
      for (const auto& hero : heroes) {
        // The slots are emptied but not removed, so the list keeps its length.
        std::ranges::fill(hero->listEquipments, "");
        hero->listAdditionWords.clear();
      }
    });
    DismissAlerts();
    MapData& map = Floor().mapData;
    for (MapData::MapUnit& cell : map.listData) {
      // Assigning a fresh cell drops monster, object and marks in one go and keeps only the
      // coordinates. The cells stay where they are in the list, so pointers to them remain valid.
      cell = MapData::MapUnit{.x = cell.x, .y = cell.y};
    }
    start = map.GetMapUnit(map.startX, map.startY);
    start->fogState = FogState::opened;
    // Comes after the equipment and words are gone, so the party is filled up in the state the
    // tests use.
    Party().MakeFull();
  }

  // Some cell other than the start, and not beside it unless `beside`.
  MapData::MapUnit& Other(int index, bool beside = false) const {
    int found = 0;
    for (MapData::MapUnit& cell : Floor().mapData.listData) {
      if (&cell == start || (start->DistanceTo(cell) == 1) != beside) continue;
      if (found++ == index) return cell;
    }
    throw std::logic_error("the floor is too small");
  }

  // Replaces whatever monster the cell had with a level 1 one and returns it, so that a test can
  // add flags, words or buffs. It only sets the fog state; what happens when a monster comes into
  // sight needs a call to ClearFog.
  std::shared_ptr<Monster> Put(MapData::MapUnit& cell, const char* id, FogState fog = FogState::seen) {
    cell.monster = std::make_shared<Monster>();
    cell.monster->monsterId = id;
    cell.monster->level = 1;
    cell.monster->MakeFull();
    cell.fogState = fog;
    return cell.monster;
  }

  void PutExit(MapData::MapUnit& cell, FogState fog) {
    cell.interaction = std::make_shared<Interaction>(InteractionId::kExit);
    cell.fogState = fog;
  }

  // Points into the floor's own cell list and is compared by address in Other, so it must be set
  // again if that list is ever rebuilt.
  MapData::MapUnit* start = nullptr;
};

// One case of monsters in sight. The sanity field is the change they cause on top of the step's
// own cost.
struct Pressure {
  const char* name;
  std::vector<std::string> monsters;  // "melee", "ranged", "elite", "boss".
  bool exitSeen;
  float sanity;
};

class PressureTest : public BareFloorTest, public testing::WithParamInterface<Pressure> {};

}  // namespace

TEST_P(PressureTest, MonstersInSightCostSanityOnEachStep) {
  int index = 0;
  for (const std::string& kind : GetParam().monsters) {
    // The index moves on with each monster, so each gets its own cell away from the start. Elites
    // and bosses are the melee monster with a flag set, which leaves the flag as the only
    // difference.
    const auto monster = Put(Other(index++), kind == "ranged" ? kRanged : kMelee);
    monster->isElite = kind == "elite";
    monster->isBoss = kind == "boss";
  }
  // The exit is placed in every case, on the next free cell, and only its fog differs between
  // cases.
  PutExit(Other(index), GetParam().exitSeen ? FogState::seen : FogState::hidden);
  Battle().OpenBlock(*start);
  // For the boss without an exit this is 100 - 5 - 0.5 = 94.5; for two melee monsters it is 97.5.
  EXPECT_FLOAT_EQ(Party().san, 100 + GetParam().sanity - kStepSanity);
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, and they must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, PressureTest,
                         testing::Values(Pressure{"NoneInSight", {}, false, 0},
                                         Pressure{"TwoMeleeNoExit", {"melee", "melee"}, false, -2},
                                         Pressure{"EliteAndCommonWithExit", {"elite", "melee"}, true, -2},
                                         Pressure{"BossAloneNoExit", {"boss"}, false, -5},
                                         Pressure{"RangedOnly", {"ranged"}, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BareFloorTest, AMeleeMonsterInSightGuardsTheCellsAroundIt) {
  MapData::MapUnit& guard = Other(0);
  Put(guard, kMelee);
  Battle().RefreshWatch();
  for (MapData::MapUnit& cell : Floor().mapData.listData) {
    // The guarded area is the 3 by 3 block around the monster without its own cell, diagonals
    // included. Cells already opened are left out.
    const bool around = &cell != &guard && std::abs(cell.x - guard.x) <= 1 && std::abs(cell.y - guard.y) <= 1;
    EXPECT_EQ(cell.watch, around && cell.fogState != FogState::opened) << CellPath(cell);
  }
  guard.monster.reset();
  Put(guard, kRanged);
  // The marks from the melee monster are still on the cells here, so this also checks that a
  // refresh takes old marks away.
  Battle().RefreshWatch();
  for (const MapData::MapUnit& cell : Floor().mapData.listData) EXPECT_FALSE(cell.watch) << CellPath(cell);
}

TEST_F(BareFloorTest, AMonsterComingIntoSightStartsItsCountdown) {
  MapData::MapUnit& cell = Other(0);
  const auto monster = Put(cell, kMelee, FogState::hidden);
  monster->listAdditionWords = {"易爆炸-2", "魔法护盾-1"};
  // The words are given while the cell is hidden, and the buffs they stand for appear only when
  // ClearFog handles the cell as seen.
  cell.fogState = FogState::seen;
  Battle().ClearFog(cell);
  EXPECT_EQ(monster->listBuffs,
            (std::vector<Buff>{Buff::Of(Word::kExplosionCountdown, 2, 3), Buff::Of(Word::kFragileShell, 1, 50)}));
  // In full light a monster without a strike from hiding never ambushes.
  EXPECT_TRUE(Battle().listMonsterSneakAttack.empty());
}

TEST_F(BareFloorTest, InTheDarkAMeleeMonsterMayAmbushButADetectedOneNever) {
  Party().light = 0;  // Then every melee monster ambushes with the chance 0.8.
  int ambushes = 0;
  for (int i = 0; i < 20; ++i) {
    MapData::MapUnit& cell = Other(i % 3);
    Put(cell, kMelee);
    Battle().ClearFog(cell);
    // Taking the list out with exchange leaves it empty, so each round counts only its own ambush
    // and the check for the detected monster starts from nothing.
    ambushes += static_cast<int>(std::exchange(Battle().listMonsterSneakAttack, {}).size());
    cell.detect = true;
    Battle().ClearFog(cell);
    EXPECT_TRUE(Battle().listMonsterSneakAttack.empty());
    // The three cells are used in turn, so the mark must be off again before the same cell comes
    // back three rounds later.
    cell.detect = false;
  }
  // Twenty tries at 0.8 average 16. The lower bound rules out a rare ambush, the upper one an
  // ambush that happens every time.
  EXPECT_GT(ambushes, 8);
  EXPECT_LT(ambushes, 20);
}

struct Food {
  float after;   // What is left once the turn's cost is paid.
  int hpChange;  // With the party at half of 1000.
};

class FoodTest : public BareFloorTest, public testing::WithParamInterface<Food> {};

TEST_P(FoodTest, FoodHealsWhileAboveHalfAndHurtsOnceItRunsOut) {
  // The turn's cost is added up front so that exactly the wanted amount is left. For the last case
  // the party starts at -1.8 and ends at -3.5.
  Party().food = GetParam().after + kTurnFood;
  const int max = Party().GetHpMax();
  // Half full leaves room both to heal and to lose hit points, so neither limit hides the change.
  Party().hp = max / 2;
  Battle().DecFood();
  // Percentages are worked out from the party's real maximum with the fraction cut off: at 1000
  // they are 20 and 10. Other values are taken as they are, so food at -3.5 costs 3 hit points.
  const int expected = GetParam().hpChange == 2   ? static_cast<int>(max * 0.02f)
                       : GetParam().hpChange == 1 ? static_cast<int>(max * 0.01f)
                                                  : GetParam().hpChange;
  EXPECT_EQ(Party().hp - max / 2, expected);
}

// 2 and 1 stand for 2 % and 1 % of the party's hit points.
INSTANTIATE_TEST_SUITE_P(Levels, FoodTest, testing::Values(Food{80, 2}, Food{60, 1}, Food{30, 0}, Food{-3.5f, -3}));

namespace {

// One object and its effect: check runs after the first step on it, and sanity is the change that
// step makes.
struct Use {
  const char* id;
  std::function<void(BareFloorTest&)> check;
  float sanity;
};

class InteractionTest : public BareFloorTest, public testing::WithParamInterface<Use> {};

}  // namespace

TEST_P(InteractionTest, AnObjectActsOnTheFirstStepOnly) {
  MapData::MapUnit& cell = Other(0, true);
  cell.interaction = std::make_shared<Interaction>(GetParam().id);
  cell.fogState = FogState::seen;
  // Light, magic, hit points and sanity all start below full so that each gain shows. Lamp oil
  // takes light from 40 to 90 and the altar of light takes it to 70; sanity at 60 has just enough
  // room for a gain of 40.
  Party().light = 40;
  for (const auto& hero : Party().listHeros) hero->mp = 0;
  // With 20 already missing, the trap's 1 / 3 + 2 = 2 in whole numbers leaves the party 22 below
  // its maximum.
  Party().hp = Party().GetHpMax() - 20;
  const float sanity = Party().san = 60;
  Battle().Interact(cell);
  EXPECT_FLOAT_EQ(Party().san, sanity + GetParam().sanity);
  GetParam().check(*this);
  const int hp = Party().hp;
  // The second step must change neither hit points nor sanity, so a spent object can't hurt or
  // heal again.
  Battle().Interact(cell);
  EXPECT_EQ(Party().hp, hp);
  EXPECT_FLOAT_EQ(Party().san, sanity + GetParam().sanity);
}

INSTANTIATE_TEST_SUITE_P(
    Objects, InteractionTest,
    testing::Values(
        // Level 1: a trap deals 1 / 3 + 2, and trap buffs are of level 2 for 3 turns.
        Use{InteractionId::kTrap, [](BareFloorTest&) { EXPECT_EQ(Team::main->hp, Team::main->GetHpMax() - 22); }, -5},
        Use{InteractionId::kSharpTrap,
            [](BareFloorTest&) {
              EXPECT_EQ(Team::main->listBuffs, std::vector<Buff>{Buff::Of(Word::kBleeding, 2, 3)});
            },
            -5},
        Use{InteractionId::kCursedAltar,
            [](BareFloorTest&) {
              // The altar's buffs go to each hero and the party's own list stays empty, while the
              // sharp trap's bleeding is on the party itself.
              for (const auto& hero : Team::main->listHeros) {
                EXPECT_EQ(hero->listBuffs,
                          (std::vector<Buff>{Buff::Of(Word::kAtkpUp, 1, 20), Buff::Of(Word::kAtkmUp, 1, 20)}));
              }
              EXPECT_TRUE(Team::main->listBuffs.empty());
            },
            -10},
        Use{InteractionId::kSpring,
            [](BareFloorTest&) {
              for (const auto& hero : Team::main->listHeros) EXPECT_EQ(hero->mp, hero->GetMpMax());
            },
            0},
        Use{InteractionId::kLampOil, [](BareFloorTest&) { EXPECT_FLOAT_EQ(Team::main->light, 90); }, 0},
        Use{InteractionId::kAltarOfLight, [](BareFloorTest&) { EXPECT_FLOAT_EQ(Team::main->light, 70); }, 40},
        Use{InteractionId::kAbandonedCamp,
            [](BareFloorTest&) {
              EXPECT_EQ(Team::main->hp, Team::main->GetHpMax());
              EXPECT_FLOAT_EQ(Team::main->light, 100);
            },
            40}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(BareFloorTest, AChestBesideAMonsterIsSpentForNothing) {
  MapData::MapUnit& chest = Other(0, true);
  chest.interaction = std::make_shared<Interaction>(InteractionId::kOrnateChest);
  chest.fogState = FogState::opened;
  MapData::MapUnit* beside = nullptr;
  // Reveals the hidden neighbours and keeps the last one that isn't the start. The monster put
  // there is then next to the chest and in sight.
  for (MapData::MapUnit* cell : Floor().mapData.GetNeighborMapUnits(chest)) {
    if (cell->IsHidden()) cell->fogState = FogState::seen;
    if (cell != start) beside = cell;
  }
  Put(*beside, kMelee);
  const float sanity = Party().san = 60;
  Battle().Interact(chest);
  // The chest changes state although it gave nothing, so coming back after the monster is gone
  // won't open it.
  EXPECT_EQ(chest.interaction->interactionState, Interaction::InteractionState::afterinter);
  EXPECT_TRUE(SceneTransfer::dictItemsTakeBack.empty());
  EXPECT_FLOAT_EQ(Party().san, sanity);
}

TEST_F(BareFloorTest, AChestInTheClearGivesItsLootAndSanity) {
  MapData::MapUnit& chest = Other(0, true);
  chest.interaction = std::make_shared<Interaction>(InteractionId::kSturdyChest);
  chest.fogState = FogState::opened;
  // The floor is bare, so with all neighbours in sight it is certain that no monster stands beside
  // the chest.
  for (MapData::MapUnit* cell : Floor().mapData.GetNeighborMapUnits(chest)) cell->fogState = FogState::seen;
  Party().san = 60;
  Battle().Interact(chest);
  EXPECT_FALSE(SceneTransfer::dictItemsTakeBack.empty());
  EXPECT_FLOAT_EQ(Party().san, 62);
}

namespace {

// Matches by part of the name, so a folder or file ending around it makes no difference.
int Played(const std::vector<std::string>& sounds, std::string_view sound) {
  return static_cast<int>(
      std::ranges::count_if(sounds, [&](const std::string& s) { return s.find(sound) != std::string::npos; }));
}

}  // namespace

// With nothing to strike from afar, the party's half runs within the step. A ranged monster in sight, even far off,
// holds the input for the 0.8 s of the enemy's strikes, and the party's half runs only after them: a stunned ranged
// monster does not shoot, a stunned ambusher still strikes.
TEST_F(BareFloorTest, TheEnemysStrikesComeBetweenTheMonstersHalfAndThePartysAndHoldTheInput) {
  MapData::MapUnit& first = Other(0, true);
  MapData::MapUnit& second = Other(1, true);
  first.fogState = second.fogState = FogState::seen;
  const float food = Party().food;
  Battle().ClickMapUnit(first.x, first.y);
  // The food is already paid when the click returns and no lock is held, which shows that the
  // whole turn ran within the call.
  EXPECT_FLOAT_EQ(Party().food, food - kTurnFood);
  EXPECT_EQ(Probe::LockCount(), 0);

  Put(Other(4), kRanged);
  Put(Other(5), kRanged)->AddBuff(Buff::Of(Word::kStun, 1, 5));
  auto ambusher = std::make_shared<Monster>();
  ambusher->monsterId = kMelee;
  ambusher->level = 1;
  ambusher->MakeFull();
  ambusher->AddBuff(Buff::Of(Word::kStun, 1, 5));
  // The ambusher is put straight into the list, which avoids the chance roll; it stands on no cell
  // of the floor.
  Battle().listMonsterSneakAttack = {ambusher};
  Step();
  // Drops the sounds heard so far, so that the counts below belong to the second click alone.
  TakeSounds();
  Battle().ClickMapUnit(second.x, second.y);
  const std::vector<std::string> sounds = TakeSounds();
  // One shot and one ambush are expected, the second ranged monster being stunned, so each sound
  // is heard once.
  EXPECT_EQ(Played(sounds, "daojianpengzhuang"), 1);
  EXPECT_EQ(Played(sounds, "touxi"), 1);
  EXPECT_TRUE(Battle().listMonsterSneakAttack.empty());
  EXPECT_EQ(Probe::LockCount(), 1);
  // At 0.7 s the strikes still hold the input and the second turn's food is unpaid. Another 0.2 s
  // passes the 0.8 s mark: the lock goes and the food is down by 3.4 in all.
  StepSeconds(0.7f);
  EXPECT_EQ(Probe::LockCount(), 1);
  EXPECT_FLOAT_EQ(Party().food, food - kTurnFood);
  StepSeconds(0.2f);
  EXPECT_EQ(Probe::LockCount(), 0);
  EXPECT_FLOAT_EQ(Party().food, food - 2 * kTurnFood);
}
