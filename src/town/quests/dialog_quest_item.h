// One delivery quest in the quest list: its title and stars, what it asks, what it pays and the time left.
#pragma once

#include <memory>

#include "economy/records.h"
#include "engine/ui/button.h"

class Box;
class Image;
class Label;
class RarityFrame;

class DialogQuestItem : public TappableWidget {
 public:
  class IDialogQuestItemHandler {
   public:
    virtual ~IDialogQuestItemHandler() = default;
    virtual void OnClick(std::shared_ptr<Quest> quest) = 0;
  };

  std::shared_ptr<Quest> quest;  // Without one the row shows nothing new.
  Handle<IDialogQuestItemHandler> cb;

  void Build() override;
  void Update() override;
  void OnPointerClick() override;

 private:
  void ShowStars() const;

  Handle<Box> background;
  Handle<Label> goName;
  Handle<Label> goTime;
  Handle<Label> goNeed;
  Handle<Label> goReward;
  Handle<Object> goStars;
  Handle<RarityFrame> goImageRareNeed;
  Handle<Image> goImageNeed;
};
