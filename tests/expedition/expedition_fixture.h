// The fixture of tests that play an expedition: a town, then a party sent from it as team forming sends one, and a
// player who taps the floor as a person would.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "combat/interaction.h"
#include "combat/recruiting.h"
#include "combat/scene_transfer.h"
#include "combat/stage.h"
#include "combat/team.h"
#include "economy/game_data.h"
#include "engine/scene.h"
#include "expedition/battle_main.h"
#include "scene_support/scene_test.h"
#include "shell/control_manager.h"
#include "tables/ids.h"

class ExpeditionTest : public SceneTest {
 protected:
  using Dress = std::function<void(HeroList&)>;

  // A new game with its tutorials declined, the campaign cleared up to `stageDone`.
  void StartTown(int stageDone = -1) {
    Start(SceneName::kTown);
    Tap("ClickNo");
    Settle();
    Game().stageDone = stageDone;
    GameData::SetFlag("show_battle_guide", 1);
    GameData::SetFlag("low_hp_warning", 1);
    GameData::SetFlag("move_alert_with_monster", 1);
  }

  // A tank, a healer, a melee and a ranged hero for the stage, of `heroLevel` when it is above 0, then the scene that
  // takes them. It returns once the first floor is laid.
  void SendParty(int stageId, int heroLevel = 0, const Dress& dress = {}) {
    HeroList heroes = GameHelper::GenHeros(stageId, TeamType::kaihuang);
    heroes.resize(Team::kSize);
    for (const auto& hero : heroes) {
      if (heroLevel > 0) hero->level = heroLevel;
    }
    if (dress) dress(heroes);
    SceneTransfer::listHerosInTeam = heroes;
    SceneTransfer::stageId = stageId;
    SceneTransfer::fameChange = fameSpent;
    Game().inbattle = false;
    Game().battleData = {};
    GameData::Save();
    Scene::Load(SceneName::kExpedition);
    StepUntil([] { return Scene::ActiveName() == SceneName::kExpedition; });
    Step();
    SettleTurn();
  }

  // Leaves the floor for the town, which keeps the expedition to resume.
  void Leave() {
    Tap("TempLeave");
    Tap("DialogConfirm/ClickYes");
    StepUntil([] { return Scene::ActiveName() == SceneName::kTown; });
    Step();
  }

  // Takes the kept expedition up again from the town.
  void Resume() {
    Tap("ContinueStage");
    Tap("DialogConfirm/ClickYes");
    StepUntil([] { return Scene::ActiveName() == SceneName::kExpedition; });
    Step();
    SettleTurn();
  }

  // Pans the floor until the cell stands clear of the bars, then taps it and waits for the turn to play out.
  void TapCell(const MapData::MapUnit& cell) {
    ASSERT_NE(Battle().BlockOf(cell), nullptr) << "a tap on " << CellPath(cell) << " while no block stands there";
    const Vec2 centre{360, 820};
    for (int pan = 0; pan < 6; ++pan) {
      const Vec2 at = ScreenPointOf(cell);
      if (at.y > 560 && at.y < 1100 && at.x > 60 && at.x < 660) break;
      const Vec2 shift{std::clamp(centre.x - at.x, -300.0f, 300.0f), std::clamp(centre.y - at.y, -300.0f, 300.0f)};
      Drag(centre, centre + shift);
    }
    Tap(CellPath(cell));
    SettleTurn();
  }

  // Until the turn has played out, or a dialog asks something.
  void SettleTurn() {
    StepUntil([] { return Probe::LockCount() == 0 || !Probe::Dialogs().empty(); });
  }

  Vec2 ScreenPointOf(const MapData::MapUnit& cell) const {
    return Scene::Active().MainCamera().WorldToScreen(Battle().BlockOf(cell)->position);
  }

  // Closes the alerts that a turn may raise (a camp on the floor, the first low health).
  void DismissAlerts() {
    while (TopDialog() == "DialogAlert") {
      Tap("DialogAlert/Hide");
      Settle();
    }
  }

  // The cell that a player would tap next: a monster within reach, the open exit, an unused object, then unexplored
  // ground. Null when nothing is left to tap.
  MapData::MapUnit* NextCell() const {
    MapData& map = Floor().mapData;
    const MapData::Cells reach = map.GetMapUnitMelee();
    const auto first = [&](auto accepts) -> MapData::MapUnit* {
      for (MapData::MapUnit* cell : reach) {
        if (accepts(*cell)) return cell;
      }
      return nullptr;
    };
    const auto unused = [](const MapData::MapUnit& cell) {
      return cell.HasInteraction() && !cell.interaction->IsOfKind(InteractionId::kTrapMark) &&
             !cell.Holds(InteractionId::kExit) &&
             cell.interaction->interactionState == Interaction::InteractionState::beforeinter;
    };
    if (MapData::MapUnit* cell = first([](const auto& c) { return !c.IsHidden() && c.HasMonster(); })) return cell;
    if (MapData::MapUnit* cell = first([&](const auto& c) { return !c.watch && unused(c); })) return cell;
    if (MapData::MapUnit* cell = first([](const auto& c) {
          return !c.watch && c.Holds(InteractionId::kExit) &&
                 c.interaction->interactionState == Interaction::InteractionState::afterinter;
        })) {
      return cell;
    }
    return first([](const auto& c) { return c.fogState == FogState::seen && !c.watch && !c.HasMonster(); });
  }

  // Plays the floor through its exit, until the next floor is laid or the run has ended.
  void ClearFloor() {
    const int floor = Battle().floorIndex;
    for (int turn = 0; turn < 400 && Battle().floorIndex == floor && !Battle().HasOutcome(); ++turn) {
      DismissAlerts();
      ASSERT_NE(TopDialog(), "DialogGameover") << "the party fell on floor " << floor;
      if (TopDialog() == "DialogConfirm") {
        Tap("DialogConfirm/ClickYes");
        StepUntil([&] { return Battle().floorIndex != floor || Battle().HasOutcome(); });
        SettleTurn();
        return;
      }
      MapData::MapUnit* cell = NextCell();
      ASSERT_NE(cell, nullptr) << "nothing left to tap on floor " << floor;
      TapCell(*cell);
    }
    if (Battle().floorIndex == floor && !Battle().HasOutcome())
      ADD_FAILURE() << "floor " << floor << " was not cleared";
  }

  // Walks the floor until a monster stands within reach, and gives its cell.
  MapData::MapUnit* WalkToAMonster() {
    MapData::MapUnit* cell = NextCell();
    for (int turn = 0; turn < 50 && cell && !cell->HasMonster(); ++turn) {
      TapCell(*cell);
      DismissAlerts();
      cell = NextCell();
    }
    return cell && cell->HasMonster() ? cell : nullptr;
  }

  // The party drops to nothing and takes one more step, with too little food to heal on it: the revival question, or
  // the end of the run when the fall leaves too little sanity.
  void Fall() {
    Party().hp = 0;
    Party().food = 40;
    MapData::MapUnit* cell = NextCell();
    ASSERT_NE(cell, nullptr);
    TapCell(*cell);
    StepUntil([this] { return TopDialog() == "DialogGameover" || Battle().HasOutcome(); });
  }

  // The game is killed and started again on its files as they are, then the expedition taken up from the town.
  void KillAndResume() {
    Restart();
    PassOpening();
    ASSERT_TRUE(Game().inbattle);
    Resume();
  }

  // The game is killed and started again on its files as they are; the town takes the expedition up by itself, to the
  // question it waits at.
  void KillAndStart(const std::string& question) {
    Restart();
    PassOpening();
    StepUntil([&] { return Scene::ActiveName() == SceneName::kExpedition && TopDialog() == question; });
  }

  // Every cell of the current floor has its block.
  static bool FloorLaid() {
    return std::ranges::all_of(Floor().mapData.listData,
                               [](const MapData::MapUnit& cell) { return BattleMain::main->BlockOf(cell) != nullptr; });
  }

  // Taps the OK of the gain dialog that shows.
  void CloseGain() {
    StepUntil([this] { return TopDialog() == "DialogGain"; });
    Tap("DialogGain/OK");
    Step(2);
  }

  // Gives the first hero a return scroll in the consumable slot.
  static void CarryScroll(HeroList& heroes) {
    const auto slots = heroes.front()->GetMajorData()->listEquipmentSlots;
    const auto slot = std::ranges::find(slots, std::string(Slot::kConsumable));
    ASSERT_NE(slot, slots.end());
    heroes.front()->listEquipments.at(slot - slots.begin()) = "回城卷轴";
  }

  // Takes every monster in sight off the floor, so that nothing keeps the party from leaving.
  static void ClearSight() {
    for (MapData::MapUnit& cell : Floor().mapData.listData) {
      if (!cell.IsHidden()) cell.monster = nullptr;
    }
  }

  static BattleMain& Battle() { return *BattleMain::main; }
  static Stage& Floor() { return *Stage::currentStage; }
  static Team& Party() { return *Team::main; }
  static GameData& Game() { return *GameData::main; }

  static std::string CellPath(const MapData::MapUnit& cell) {
    return "cell:" + std::to_string(cell.x) + "," + std::to_string(cell.y);
  }

  float fameSpent = 0;
};
