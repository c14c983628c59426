/*
 * Shows a building's level and facts and steers its upgrade from the first question to the end.
 * The panel passes the building in, Update copies its state into the level bar and the button, and
 * the button calls back into OnUpgrade, OnCancel or OnSpeedUp. The two dialogs answer through
 * OnYes and OnSpeedUp(int), which change the building's record and save the game. The building may
 * be null, so the handlers test it first.
 */
#include "town/buildings/building_base_bar.h"

#include "economy/buildings.h"
#include "economy/game_data.h"
#include "shell/theme/theme.h"
#include "shell/widgets/form_content.h"
#include "tables/lang_helper.h"
#include "tables/sound_helper.h"
#include "town/buildings/building_facts.h"
#include "town/buildings/level_bar.h"

namespace {

constexpr char kConfirmUpgrade[] = "confirmUpgrade";
constexpr char kConfirmCancel[] = "confirmCancel";

}  // namespace

void BuildingWindow(Dialog& dialog, Handle<BuildingBaseBar>& goBuildingBaseBar, Node::List below) {
  Handle<LevelBar> levelBar;
  // The title must come first: the bar copies the level bar's handle in its constructor, and with
  // an empty handle Build would give the card a second level bar.
  Node title = Stack({Make<LevelBar>(LevelBar::Place::windowTitle).LINK(levelBar)});
  Node body = Column({Make<BuildingBaseBar>(levelBar).LINK(goBuildingBaseBar)});
  for (const Node& node : below) body.Add(node);
  Window(dialog, std::move(title), std::move(body));
}

BuildingBaseBar::BuildingBaseBar(Handle<LevelBar> levelBar) : levelBar(std::move(levelBar)) {}

void BuildingBaseBar::Build() {
  Node facts = Column().Gap(10).Grow();
  if (!levelBar) facts.Add(Make<LevelBar>().LINK(levelBar));
  facts.Add(Make<FormContent>().LINK(goForm));
  Compose(*this, Card(Row({std::move(facts), Make<UpgradeButton>().LINK(upgradeButton)}).Gap(Metrics::kMargin)));
}

void BuildingBaseBar::ShowWithFacts(std::shared_ptr<BuildingData> bd) {
  SetData(std::move(bd));
  const BuildingFacts facts =
      data ? BuildingFacts::Of(data->id, data->level, BuildingFacts::Where::panel) : BuildingFacts();
  goForm->SetData(facts.labels, facts.values);
}

void BuildingBaseBar::Update() {
  levelBar->SetActive(data != nullptr);
  // At the highest level the button is hidden, and FillButton is then skipped, so no cost is asked
  // for a level that does not exist.
  upgradeButton->SetActive(data && data->level < GameHelper::GetBuildingMaxLevel(data->id));
  if (!data) return;
  levelBar->level = data->level;
  levelBar->title = data->id.empty() ? "" : LangHelper::GetString("b_" + data->id);
  levelBar->Update();  // In a window's title it has had its step already.
  if (upgradeButton->IsActive()) FillButton();
}

void BuildingBaseBar::FillButton() {
  UpgradeButton& button = *upgradeButton;
  button.cb = this;
  button.level = data->level;
  button.moneyNeed = GameHelper::GetBuildingUpgradeCost(data->id, data->level);
  button.secondNeed = button.upgradeTime = GameHelper::GetBuildingUpgradeTime(data->id, data->level);
  button.stageNeed = GameHelper::GetBuildingUpgradeNeedStage(data->id, data->level);
  button.upgrading = data->IsUpgrading();
  button.startTime = data->startUpgradeTime;
  button.upgradeReduce = data->reduceUpgradeTime;
}

void BuildingBaseBar::OnUpgrade() {
  if (!data) return;
  // Both this method and OnYes call data->Upgrade(): here when an upgrade is already under way,
  // there to begin one after the player has agreed.
  if (!data->IsUpgrading()) return AskUpgrade();
  data->Upgrade();
  SoundHelper::PlayAudio(Sound::kBuildingUpgrade);
  GameData::Save();
}

void BuildingBaseBar::AskUpgrade() {
  const BuildingFacts now = BuildingFacts::Of(data->id, data->level);
  // The question sets the values of this level beside those of the next, such as 3 and 4, so both
  // lists must come from the same rows. A building without rows gets no question.
  if (!now.labels.empty()) {
    DialogUpgradeConfirm::main->Show(data->level, GameHelper::GetBuildingUpgradeCost(data->id, data->level), now.labels,
                                     now.values, BuildingFacts::Of(data->id, data->level + 1).values, this,
                                     kConfirmUpgrade);
  }
  SoundHelper::PlayAudio(Sound::kClick);
}

void BuildingBaseBar::OnYes(const std::string& callId) {
  if (!data) return;
  if (callId == kConfirmCancel) data->Cancel();
  // The state is tested again, since an upgrade may have begun while the question was open, and a
  // second call would not mean a start.
  if (callId == kConfirmUpgrade && !data->IsUpgrading()) {
    data->Upgrade();
    SoundHelper::PlayAudio(Sound::kEnhance);
  }
  GameData::Save();
}

// Zero seconds replace any earlier reduction, so this takes back the speed-up by the same path and
// save.
void BuildingBaseBar::OnCancel() { OnSpeedUp(0); }

// Only opens the dialog with the time left; its answer arrives in OnSpeedUp(int).
void BuildingBaseBar::OnSpeedUp() {
  if (data) DialogSpeedUp::main->Show(data->GetLeftTime(), SpeedUpType::kBuilding, this);
}

void BuildingBaseBar::OnSpeedUp(int sec) {
  if (!data) return;
  data->SpeedUp(sec);
  GameData::Save();
}
