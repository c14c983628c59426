#include "town/game_main.h"

#include "combat/battle_data.h"
#include "combat/stage.h"
#include "economy/class_store.h"
#include "economy/game_data.h"
#include "economy/salary.h"
#include "engine/frame_time.h"
#include "engine/scene.h"
#include "engine/ui/label.h"
#include "shell/control_manager.h"
#include "shell/dialogs/dialog_guide.h"
#include "shell/online/notice.h"
#include "tables/lang_helper.h"
#include "tables/numbers.h"
#include "tables/scene_names.h"
#include "tables/tables.h"
#include "tables/util.h"
#include "town/map/camera_switch.h"
#include "town/options/dialog_option.h"
#include "town/panels.h"
#include "town/town_ids.h"

namespace {

constexpr int kVideoPollSeconds = 20;

}  // namespace

void GameMain::SetUp() {
  main = this;
  // Or the hero cards would go on counting the last floor's words.
  Stage::currentStage = nullptr;
  GameData::Init();
  Tables::LoadAll();
  if (std::exchange(firstStart, false)) {
    Load();
    // Before the town saves anything over the file; the town and its storage go on as they are.
    BattleData::DropIfBroken();
  } else {
    Save();
  }
  // An ending or a revival question that a closed game left waiting is shown again at once, so that nothing in the
  // town (a new party setting out) can drop the run before it is answered.
  if (GameData::main->inbattle && BattleData::WaitsForAnswer(GameData::main->battleData)) {
    Scene::Load(SceneName::kExpedition);
    return;
  }
  if (!std::exchange(noticeFetched, true)) StartSequence(GetNotice());
}

void GameMain::Start() { GameHelper::FixMajors(); }

void GameMain::Update() {
  goButtonContinue->SetActive(GameData::main->inbattle);
  goButtonSuperInit->SetActive(!GameData::main->superInit);
  GameData::Go(Time::Delta());
  PollVideo(kVideoPollSeconds);
  goButtonAdvertisement->SetActive(advReady);
  goButtonCaidan->SetActive(GameData::GetFlag(TownFlag::kHiddenReward) == -1);
  UpdateSaleTimer();
  goButtonSalary->SetActive(GameHelper::CanGetSalary());
  if (Dialog::IsAllHide()) panelTab_.clear();
}

void GameMain::UpdateSaleTimer() {
  const double left = GameData::main->speedUpTime - GameData::main->time;
  goImageSell->SetActive(left >= 0);
  if (left >= 0) goTextSell->SetText(LangHelper::GetString("sail") + " " + Util::Time2String(Saturating::ToInt(left)));
}

void GameMain::ClickBuilding(const std::string& id) {
  if (ControlManager::controlable()) Panels::OpenForBuilding(id);
}

void GameMain::ClickUI(const std::string& id) {
  if (Panels::IsFormingTeam()) return;
  Dialog::HideAllDialogs();
  if (id == Tab::kTown || id == Tab::kOutskirts) cameraSwitch_->bOut = id == Tab::kOutskirts;
  panelTab_ = id;
  Panels::OpenForTab(id);
}

std::string GameMain::CurrentTab() const {
  if (!panelTab_.empty()) return panelTab_;
  return cameraSwitch_->bOut ? Tab::kOutskirts : Tab::kTown;
}

void GameMain::ShowOption() { DialogOption::main->Show(false); }

void GameMain::ShowRenqiGuide() {
  DialogGuide::main->Show(
      {"guide/renqi_guide1", "guide/renqi_guide2", "guide/renqi_guide3", "guide/renqi_guide4", "guide/renqi_guide5"});
}

void GameMain::ContinueStage() {
  DialogConfirm::main->Show(LangHelper::GetString("wd_continue"), [] { Scene::Load(SceneName::kExpedition); });
}

void GameMain::ZvTest() { Scene::Load(SceneName::kTest); }

void GameMain::Load() { GameData::Load(); }

void GameMain::Save() { GameData::Save(); }

Sequence GameMain::GetNotice() { return FetchNotice(); }
