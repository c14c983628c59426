/*
 * Decides whether the stage list may open, which stages it lists, and what its header shows.
 * cPage_ tells the campaign from the special page, and SetUI puts it back to the campaign at the
 * player's current chapter. Both pages fill the same container with StageButton rows and hand each
 * row only a stage id, from which the button works out its own state. Update refreshes the team
 * count, the fame and the page controls.
 */
#include "town/stages/dialog_select_stage.h"

#include <set>

#include "economy/class_store.h"
#include "economy/game_data.h"
#include "economy/stage_rules.h"
#include "economy/storage.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/theme/buttons.h"
#include "shell/widgets/active_slider_controler.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/major_helper.h"
#include "tables/sound_helper.h"
#include "tables/util.h"
#include "town/stages/stage_button.h"

namespace {

constexpr int kRoles = 4;

// The special page opens after the first chapter.
constexpr int kStageDoneForSpecialPage = 8;

constexpr int kSpecialStages[] = {StageId::kSpecial1, StageId::kSpecial2, StageId::kSpecial3};

}  // namespace

// A shop at level 0 passes while its first upgrade runs. The set counts a role once however many
// classes share it, so four classes of one role are not enough. Ids without class data are
// skipped, and the search stops at the fourth role.
bool DialogSelectStage::CanShow() {
  const auto shop = GameData::GetBuildingData(Building::kShop);
  if (shop->level <= 0 && !shop->IsUpgrading()) return false;
  GameHelper::FixMajors();
  std::set<MajorHelper::MajorType> roles;
  for (const std::string& id : GameHelper::GetAvailableMajorIdByType("")) {
    if (const auto major = MajorHelper::GetMajorData(id)) roles.insert(major->majorType);
    if (std::ssize(roles) == kRoles) return true;
  }
  return false;
}

bool DialogSelectStage::Show(bool fly) {
  if (CanShow()) return Dialog::Show(fly);
  DialogAlert::main->Show(LangHelper::GetString("wd_require_shop_leve1"));
  return false;
}

void DialogSelectStage::SetUI() {
  Dialog::SetUI();
  cPage_ = 0;
  // stageDone + 1 is the next stage to clear, and ids start at 0: with stageDone 8 the first
  // chapter opens, with 9 the second. At 59 the division gives 6, which is held to the last index,
  // 5.
  SelectBigStage(std::min((GameData::main->stageDone + 1) / kStagesPerChapter, kChapters - 1));
  ShowFame();
}

// SetUI comes through here too, so the tabs' look and the rows are set in one place. Tab i must
// stand for chapter i.
void DialogSelectStage::SelectBigStage(int x) {
  const int chapter = std::clamp(x, 0, kChapters - 1);
  for (int i = 0; i < goButtons->ChildCount(); ++i) {
    goButtons->Child(i).Get<ButtonFace>()->SetKind(i == chapter ? ButtonKind::main : ButtonKind::quiet);
  }
  // Chapter index 2 lists the ids 20 to 29.
  ShowStages(chapter * kStagesPerChapter, kStagesPerChapter);
  SoundHelper::PlayAudio(Sound::kClick);
}

// Keeps the entries that there are, so that a chapter changes without a flicker.
void DialogSelectStage::ShowStages(int firstId, int count) {
  goContainer->BindRows<StageButton>(
      count, [firstId](StageButton& entry, std::size_t i) { entry.stageId = firstId + static_cast<int>(i); });
  goScroll->ScrollToTop();
}

void DialogSelectStage::SwitchPage() {
  cPage_ = 1 - cPage_;
  // Going back runs the whole of SetUI, so the campaign page returns to the current chapter and
  // not to the one last looked at.
  if (cPage_ == 0) return SetUI();
  const bool allCleared = GameData::main->stageDone >= StageId::kLastMain;
  // Row 0 is the endless stage, which shifts the special stages by one: row 1 takes
  // kSpecialStages[0]. They are listed only once the last main stage is done.
  goContainer->BindRows<StageButton>(
      allCleared ? 1 + std::size(kSpecialStages) : 1,
      [](StageButton& entry, std::size_t i) { entry.stageId = i == 0 ? StageId::kEndless : kSpecialStages[i - 1]; });
  goScroll->ScrollToTop();
}

void DialogSelectStage::Update() {
  Dialog::Update();
  goTextFarmTeamNum->SetText(LangHelper::GetString("farm_team") + ":" + std::to_string(GameHelper::GetFarmTeamNum()) +
                             "/" + std::to_string(GameHelper::GetFarmTeamNumMax()));
  goChapters->SetActive(cPage_ == 0);
  // The button names the page that it leads to, not the one on show.
  goButtonSwitchText->SetText(LangHelper::GetString(cPage_ == 0 ? "special" : "main"));
  // The comparison is strict, so the button first appears at stageDone 9, when all ten stages of
  // the first chapter are done.
  goButtonSwitch->SetActive(GameData::main->stageDone > kStageDoneForSpecialPage);
  ShowFame();
}

void DialogSelectStage::ShowFame() {
  const float fame = GameData::main->fame;
  const float most = GameHelper::GetFameMax();
  goSliderFame->InitValue(fame, 0, most);
  goTextFame->SetText(LangHelper::GetString("fame") + "(" + Util::FormatPercent(fame / most) + ")");
}
