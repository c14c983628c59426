// The expedition's controller: builds the floors of a stage, turns taps into turns, and settles how the run ends.
//
// One class over topic files: battle_main.cpp (set-up and the frame), _floors (the floor list and floor changes),
// _snapshot (leaving and resuming), _input (taps, presses, the camera), _fog (opening cells and ambushes), _turn (the
// turn cycle, supplies and deaths), _interactions, _skills (aiming a skill), _outcomes (endings and rewards) and
// _layout (the scene). The views draw from its fields and call the hooks under "What the views call".
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/battle_host.h"
#include "combat/hero.h"
#include "combat/map_data.h"
#include "combat/monster.h"
#include "combat/skill.h"
#include "expedition/battle_views.h"
#include "platform/geometry.h"
#include "shell/dialogs/dialog_confirm.h"
#include "shell/dialogs/dialog_gain.h"
#include "shell/scene_controller.h"
#include "tables/stage_helper.h"

class Label;
class Node;
class Scene;
struct Interaction;

class BattleMain : public SceneController,
                   public BattleHost,
                   public DialogGain::IDialogGainHandler,
                   public DialogConfirm::IDialogConfirmYesHandler {
 public:
  static inline Handle<BattleMain> main;

  static void BuildScene(Scene& scene);

  explicit BattleMain(std::unique_ptr<BattleViews> views = nullptr);
  ~BattleMain() override;

  // --- What the views call and read.

  // The party panel's skill button (the button has already refused a skill that cannot be cast).
  void BeginCastSkill(const std::shared_ptr<Hero>& hero, const std::shared_ptr<Skill>& skill);
  // Whether the cell's block shows the target mark of the skill being aimed.
  bool IsMasked(const MapData::MapUnit& cell) const;
  // The block of a cell of the current floor; null between floors.
  Object* BlockOf(const MapData::MapUnit& cell) const;
  bool IsFinalFloor() const;
  int GetBigStageId() const;

  // Buttons of the scene.
  void TempLeave();
  void ForceBackTown();
  void ShowGuide();

  // --- Floors (battle_main_floors.cpp).

  void InitTeam();
  void InitStage();
  void AddStageData(const std::string& stageId);
  void NextSubStage();

  // --- Snapshot (battle_main_snapshot.cpp).

  void SaveBattleData();
  // False when the stored snapshot cannot be played on; it is then dropped.
  bool LoadBattleData();
  void ClearBattleData();

  // --- Input (battle_main_input.cpp).

  void ClickMapUnit(int x, int y);
  void HoldMapUnit(int x, int y);
  void FixCameraPosition();
  void CheckGuide();
  void DelayReleaseCtrl() override;
  // Closing the window on a settled floor keeps the run as leaving does, so that the next start resumes it.
  void OnQuit() override;
  // A floor is laid, no turn, animation or floor change is under way and no ending has come. A revival question that
  // waits is stored with the run, to be asked again.
  bool IsSettled() const;
  // After each step of the player the run is stored as leaving stores it, so that a game that is killed or loses its
  // power resumes from its last settled floor, not from the town without its party.
  void KeepRun();
  void MakeEnemyFull();

  // --- Fog (battle_main_fog.cpp).

  void OpenBlock(MapData::MapUnit& u);
  void ClearFog(MapData::MapUnit& mu);
  void RefreshWatch();

  // --- Turn (battle_main_turn.cpp).

  void TurnOver();
  void PlayerTurn();
  void DecFood();
  void DecLight();
  void DecSan();
  void CheckMonsterDead();
  void CheckTeamDead();

  // --- Interactions (battle_main_interactions.cpp).

  void Interact(MapData::MapUnit& cell);

  // --- Skills (battle_main_skills.cpp).

  void ShowMaskMelee();
  void ShowMaskRange();
  void ClearMask();
  // Ends the selection: the mark, the hint and the held skill.
  void CancelSkill();

  // --- Outcomes (battle_main_outcomes.cpp).

  void Win();
  void GameOver();
  void DoInfiniteBack();
  void InfiniteStageDone(bool byScroll);
  void BackTown(int scrollLevel) override;
  // The near-death dialog's revival was paid for (or its video begun): it stands, and is stored at once with the
  // price.
  void Revived();
  void OnYes(const std::string& callId) override;
  void OnOk() override;
  void LootRes(const std::string& resId, int num, const MapData::MapUnit& cell);
  int GetStars() const;
  // The tickets that the near-death dialog asks for a revival.
  int GetReviveTicketCost() const;
  // Once the run has an ending, no turn goes on and the leave and retreat buttons do nothing.
  bool HasOutcome() const { return outcome_; }
  bool IsChangingFloor() const { return changingFloor_; }
  // The leave and retreat buttons act only on a settled floor: not while it changes, while a turn plays out (a snapshot
  // would keep half of it), or after the ending.
  bool CanLeave() const;

  // --- What the combat rules call (BattleHost).

  void FlyText(const BattleObject& bo, const std::string& text, Color color) override;
  void ShakeMonster(const Monster& monster) override;
  void ShowMonsterAttack(const Monster& monster) override;
  void CoverMonster(const Monster& monster, const std::string& spriteId) override;
  void ShowSkillBanner(const std::string& skillId) override;
  bool IsAutoAdjustMonsterWordLevel() const override { return isAutoAdjustMonsterWordLevel; }

  void Start() override;
  void Update() override;

  // --- State.

  Handle<Label> goTextFloor;
  bool isAutoAdjustMonsterWordLevel = false;
  bool isInfiniteStage = false;
  std::vector<std::shared_ptr<const StageHelper::StageData>> listStageDatas;
  int floorIndex = -1;

  bool bPressing = false;
  Handle<Object> goBlockHolding;
  Vec2 vStart;
  Vec2 vCameraStart;
  double pressTime = 0;

  bool bSelectingTarget = false;
  Handle<Object> mask;
  int totalLeftEnemy = 0;
  bool bWin = false;
  bool bHome = false;
  std::vector<std::shared_ptr<Monster>> listMonsterSneakAttack;
  std::shared_ptr<Hero> heroHolding;
  std::shared_ptr<Skill> skillHolding;
  std::unordered_map<const BattleObject*, int> dictFlyText;
  bool bKaihuangWin = false;
  bool infByScroll = false;

  BattleViews& Views() const { return *views_; }

 private:
  void SetUp();
  Node TopBar();
  void UpdateMask();
  void ReadTouches();
  // The snapshot could not be played on: back to town, where the player is told.
  void DropBrokenSnapshot();

  Sequence BeginNextSubStage();
  Sequence BeginSubStageLoad();
  // Leaves the current floor and builds the next, or builds the resumed floor.
  Sequence ChangeFloor(bool resumed);
  // The blocks of the current floor, grown in and their fog shown; then the camp's alert, when `campAlerts`.
  Sequence LayBlocks(bool campAlerts);
  // The floor of a stored ending, laid again under its dialog as it stood: no turn, no alert, no input.
  Sequence LayFloorAsLeft();
  Sequence HideBlocks();
  void ShowFloorLabel();
  void ShowMapType(const std::string& mapType);
  std::string ChooseMapType() const;
  void FinishFloorChange();
  Sequence EnemyAttack();
  Sequence WaitAnimator(bool over, int lock);
  Sequence DoFlyText(Vec2 position, std::string text, Color color, bool crt, float delay);
  Sequence DelayRelease(int lock);

  // A floor change drops every lock step held before it, so a step taken before it (a dialog's delayed release, a
  // fight or an enemy's turn still playing out) is not given back after it: the floor's step holds to its end.
  void TakeFloorLock();
  int TakeLock();
  void GiveLock(int lock);
  void PlaceChests();
  bool BeginOutcome();
  // Shows the gain dialog of the ending that has begun and stores it with its effects, so that a game killed at the
  // dialog shows it again instead of the floor before it.
  void ShowEnding(const std::string& key);
  // A stored ending, shown again over its floor.
  Sequence ShowStoredEnding();
  // The party has fallen once: the warning and the revival question.
  void AskRevival();
  // What a resumed floor still owes: the revival question and the rest of the fight's turn.
  void TakeUpPendingStep();
  Object* BlockOfMonster(const Monster& monster) const;
  Vec2 ScreenPointOf(const MapData::MapUnit& cell) const;

  std::unique_ptr<BattleViews> views_;
  std::vector<Handle<Object>> blocks_;  // By the cell's index on the current floor.
  std::vector<bool> showMask_;
  Handle<Object> goWorld_;
  std::string groundSprite_;
  bool changingFloor_ = false;
  bool outcome_ = false;
  std::string ending_;      // The text key of the ending's gain dialog, once it has begun.
  bool nearDeath_ = false;  // The revival question is asked and not yet answered.
  bool turnOwed_ = false;   // A fight's turn waits in WaitAnimator to play out.
  bool floorLaid_ = false;  // Not yet, or never where the stored run could not be resumed.
  bool runMoved_ = false;   // Since its snapshot was last stored.
  int dialogsShown_ = 0;
  int lockEpoch_ = 0;
};
