// The stage list, the way into every expedition and sweep: ten main stages a chapter, and a page of special stages.
#pragma once

#include "shell/dialog.h"

class ActiveSliderControler;
class ButtonFace;
class Label;
class Node;
class ScrollView;

class DialogSelectStage : public DialogOf<DialogSelectStage> {
 public:
  static constexpr int kChapters = 6;
  static constexpr int kStagesPerChapter = 10;

  // The shop must stand, and the player must have classes of all four roles.
  static bool CanShow();

  // Says why when it cannot open.
  bool Show(bool fly) override;

  // Chapter x from 0; any beyond the last is the last.
  void SelectBigStage(int x);
  void SwitchPage();

  // 0 the campaign, 1 the special stages.
  int Page() const { return cPage_; }

  void SetUI() override;
  void Build() override;
  void Update() override;

 private:
  Node ChapterTabs();
  void ShowStages(int firstId, int count);
  void ShowFame();

  Handle<Object> goChapters;
  Handle<Object> goButtons;  // Its children are the chapters' tabs.
  Handle<Object> goContainer;
  Handle<ScrollView> goScroll;
  Handle<ActiveSliderControler> goSliderFame;
  Handle<Label> goTextFarmTeamNum;
  Handle<Object> goButtonSwitch;
  Handle<Label> goButtonSwitchText;
  Handle<Label> goTextFame;
  int cPage_ = 0;
};
