/*
 * Works out what waits in a building, shows it as a badge, and turns a press and release on the
 * building into a click for GameMain. Update places the name and badge, handles the touch, then
 * derives the state afresh from the game's data, so no state has to be kept in step. The GetState
 * overloads judge one record or one list of work lines, and the helpers combine them for buildings
 * that have several sources.
 */
#include "town/map/sprite_clicker.h"

#include "economy/buildings.h"
#include "economy/class_store.h"
#include "economy/game_data.h"
#include "economy/shop.h"
#include "economy/work_lines.h"
#include "engine/scene.h"
#include "engine/touch.h"
#include "engine/ui/pointer.h"
#include "shell/theme/theme.h"
#include "tables/ids.h"
#include "tables/sprite_helper.h"
#include "town/game_main.h"
#include "town/town_ids.h"

namespace {

using State = SpriteClicker::State;

// Indexed by the value of State, so the order here must follow that enum; the empty first entry
// belongs to none and is not looked up.
constexpr const char* kBadges[] = {"", "time", "arrowup1", "quest", "quest1"};
constexpr float kBadgeSize = 80;
constexpr Vec2 kBadgeOffset{64, 56};  // On the roof, clear of the sign.
constexpr Vec2 kNameOffset{0, -102};  // Under the doorstep.
constexpr Color kNotOpenShade{0.42f, 0.42f, 0.52f, 1};

// A name or badge that has slid under a bar or a sky button would be drawn over it, so it hides there.
bool InOpenSky(const Object& mark) {
  const Rect sky = GameMain::main ? GameMain::main->OpenSky() : kScreen;
  const Rect rect = mark.ScreenRect();
  // The mark must fit in the sky's full height; one that is partly past either edge is hidden too.
  // Only the vertical extent is compared.
  return rect.y >= sky.y && rect.Top() <= sky.Top();
}

State StateOfRecord(const std::string& id) { return SpriteClicker::GetState(*GameData::GetBuildingData(id)); }

// The mine stands for all producers, so it shows the highest state among them, or none if there
// are no producers.
State StateOfProducers() {
  State state = State::none;
  for (const auto& producer : GameHelper::GetProducers()) state = std::max(state, StateOfRecord(producer.buildingId));
  return state;
}

// With 4 racks for the level and 3 indices in use the result is vacancy. That is the highest
// state, so the shop's own record matters only when no rack is free.
State StateOfShop() {
  const int racks = GameHelper::GetShopSellRackNum(GameHelper::GetBuildingLevel(Building::kShop));
  return std::ssize(GameHelper::GetShopRackIndices()) < racks ? State::vacancy : StateOfRecord(Building::kShop);
}

// The workshop has its own list; any other id is matched against the building of each store type.
// A building without work lines gives none, which leaves the record's state to decide in the
// caller.
State StateOfWorkLines(const std::string& id) {
  if (id == Building::kWorkshop) return SpriteClicker::GetState(GameData::main->listInventLines);
  for (const EquipmentHelper::StoreType store : EquipmentHelper::kStoreTypes) {
    if (GameHelper::GetBuildingDataByStoreType(store)->id != id) continue;
    return SpriteClicker::GetState(*GameHelper::GetListWorkLinesByStoreType(store));
  }
  return State::none;
}

}  // namespace

State SpriteClicker::GetState() const {
  if (!GameHelper::IsBuildingEnable(id)) return State::none;
  if (id == Building::kMine) return StateOfProducers();
  if (id == TapId::kShop) return StateOfShop();
  if (id == TapId::kClassStore) return GameHelper::GetMajorsInStore().empty() ? State::none : State::vacancy;
  // StateOfRecord dereferences the record, so ids without one have to leave here.
  if (!GameData::dictBuildingData.contains(id)) return State::none;
  // The enum's order settles ties between sources: an affordable upgrade (2) hides a running work
  // line (1), but a finished line (3) hides the upgrade.
  return std::max(StateOfRecord(id), StateOfWorkLines(id));
}

State SpriteClicker::GetState(const BuildingData& bd) {
  // An upgrade with exactly 0 left still counts as running; it is finished only below 0.
  if (bd.IsUpgrading()) return bd.GetLeftTime() < 0 ? State::finished : State::running;
  const GameData& game = *GameData::main;
  const bool canStart = bd.level < GameHelper::GetBuildingMaxLevel(bd.id) &&
                        game.stageDone >= GameHelper::GetBuildingUpgradeNeedStage(bd.id, bd.level) &&
                        game.money >= GameHelper::GetBuildingUpgradeCost(bd.id, bd.level);
  return canStart ? State::upgradable : State::none;
}

State SpriteClicker::GetState(const RecordList<WorkLine>& list) {
  State state = State::none;
  for (const auto& line : list) {
    if (line->startTime <= 0) continue;
    // One finished line settles the result, whereas a running one must let the search go on.
    if (line->GetLeftTime() < 0) return State::finished;
    if (line->GetLeftTime() > 0) state = State::running;
  }
  return state;
}

void SpriteClicker::Build() {
  Outlined(Heading("b_" + id)).At(Anchor::kCentre).LINK(goText).Into(*marks_);
  Icon("", kBadgeSize).Tint(Colors::kWhite.WithAlpha(0.85f)).Hidden().LINK(goFinish).Into(*marks_);
}

void SpriteClicker::Update() {
  // The marks are placed relative to the screen's centre. A building 100 right of it and 50 above
  // gets its name at (100, -52) and its badge at (164, 106).
  const Vec2 fromCentre = GetObject().ScreenPosition() - kScreen.Centre();
  goText->position = fromCentre + kNameOffset;
  goFinish->GetObject().position = fromCentre + kBadgeOffset;

  FollowTouch();

  const State state = GetState();
  goFinish->SetActive(state != State::none && InOpenSky(goFinish->GetObject()));
  if (state != State::none) goFinish->sprite = SpriteHelper::GetSprite(kBadges[static_cast<int>(state)]);

  const bool open = GameHelper::IsBuildingEnable(id);
  goText->SetActive(open && InOpenSky(*goText));
  GetObject().tint = open ? Colors::kWhite : kNotOpenShade;
  GetObject().pressed = pressme && open;
}

// Other closed buildings open on the way, as the tutorial says; the altar alone waits for the end of the campaign,
// so a tap on it tells the player so.
bool SpriteClicker::SaysWhenItOpens() const { return id == TapId::kCurseAltar; }

void SpriteClicker::FollowTouch() {
  const Touch* touch = Touches::Single();
  if (!touch || !Dialog::IsAllHide()) {
    pressme = false;
    return;
  }
  // Only the beginning and the end of a touch matter, so a finger may wander off and return before
  // it lifts.
  if (touch->phase == Touch::Phase::held) return;

  // A building that has slid under a bar or a button is not reached through it.
  const Object* hit =
      Pointer::HitTest(touch->position) ? nullptr : Scene::Active().MainCamera().Raycast(touch->position);
  const bool onThis = hit == &GetObject();
  if (touch->phase == Touch::Phase::began) {
    pressme = onThis;
  } else if (std::exchange(pressme, false) && onThis && (GameHelper::IsBuildingEnable(id) || SaysWhenItOpens())) {
    GameMain::main->ClickBuilding(id);
  }
}
