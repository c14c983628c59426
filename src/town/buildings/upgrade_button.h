// A building's upgrade control: the price of the next level, the running upgrade, or the finished one to collect.
#pragma once

#include "engine/ui/button.h"

class ActiveSliderControler;
class ButtonFace;
class Label;

class UpgradeButton : public TappableWidget {
 public:
  class IUpgradeButtonClickHandler {
   public:
    virtual ~IUpgradeButtonClickHandler() = default;
    virtual void OnUpgrade() = 0;
    virtual void OnCancel() = 0;  // Of the speed-up, once the player has confirmed it.
    virtual void OnSpeedUp() = 0;
  };

  Handle<IUpgradeButtonClickHandler> cb;
  int level = 0;
  int moneyNeed = 0;
  int secondNeed = 0;
  int stageNeed = -1;
  bool upgrading = false;
  double startTime = 0;
  int upgradeTime = 0;
  int upgradeReduce = 0;

  bool Enabled() const;
  void SpeedUp();
  void Cancel();

  void Build() override;
  void Update() override;
  void OnPointerEnter() override;
  void OnPointerClick() override;

 private:
  double EndTime() const { return startTime + upgradeTime - upgradeReduce; }
  void ShowLook() const;
  void ShowPrice() const;
  void ShowProgress() const;

  Handle<ButtonFace> face;
  Handle<Object> goLevels;
  Handle<Label> goTextFromLevel;
  Handle<Label> goTextToLevel;
  Handle<Label> goTextTime;
  Handle<Label> goMoney;
  Handle<Object> goImageMoney;
  Handle<Label> goStageNeed;
  Handle<ActiveSliderControler> goProcessBar;
  Handle<Label> goTextFinish;
  Handle<Object> buttonSpeedUp;
  Handle<Object> buttonSpeedCancel;
  bool finished_ = false;
};
