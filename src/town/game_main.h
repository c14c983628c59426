// The town's controller: runs the clock, turns taps on buildings and tabs into panels, and keeps the fixed buttons.
#pragma once

#include <string>

#include "shell/dialogs/dialog_alert.h"
#include "shell/dialogs/dialog_confirm.h"
#include "shell/dialogs/dialog_select.h"
#include "shell/scene_controller.h"

class CameraSwitch;
class Label;
class Node;
class Scene;

class GameMain : public SceneController,
                 public DialogConfirm::IDialogConfirmYesHandler,
                 public DialogSelect::IDialogSelectHandler,
                 public DialogAlert::IDialogAlertOK {
 public:
  static inline Handle<GameMain> main;

  // Only the first town of a run reads the save file; later ones save what is in memory.
  static inline bool firstStart = true;
  // The notice is fetched once a run, by the first town that the player stays in.
  static inline bool noticeFetched = false;

  static void BuildScene(Scene& scene);

  // They stand in the market panel.
  Handle<Object> goButtonCaidan;
  Handle<Object> goButtonSuperInit;

  void ClickBuilding(const std::string& id);
  void ClickUI(const std::string& id);
  void ShowOption();
  void ShowRenqiGuide();
  void ContinueStage();
  void ZvTest();

  // The tab of the open panel, or of the camera's view.
  std::string CurrentTab() const;

  // What the bars and the sky buttons leave of the screen for the map's names and badges.
  Rect OpenSky() const;

  void Load();
  void Save();

  // The server's notice, fetched once a run and shown in the notice dialog; every failure is silent.
  static Sequence GetNotice();

  // What the town gives away (game_main_rewards.cpp).
  void AskAdvertisement();
  void GetSalary();
  void Caidan0();
  void OnYes(const std::string& callId) override;
  void OnSelect(int index, const std::string& id) override;
  void OnOK(const std::string& id) override;

  // Short cuts through the game (game_main_head_start.cpp). No control calls AddMoney.
  void AskSuperInit();
  void SuperInit();
  void AddMoney();

  void Start() override;
  void Update() override;

 private:
  void SetUp();
  Node Hud();
  void UpdateSaleTimer();
  void GrantVideoTickets();
  void GrantHiddenReward();

  Handle<Object> goButtonAdvertisement;
  Handle<Object> goImageSell;
  Handle<Label> goTextSell;
  Handle<Object> goButtonSalary;
  Handle<Object> goButtonContinue;
  Handle<CameraSwitch> cameraSwitch_;
  std::string panelTab_;
};
