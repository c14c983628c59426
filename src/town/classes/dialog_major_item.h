// One hero class on offer in the class store: its portrait, grades, equipment slots, skills and words.
#pragma once

#include <string>

#include "engine/ui/button.h"

class Image;
class Label;
class RarityFrame;

class DialogMajorItem : public TappableWidget {
 public:
  // Told of a tap with the id of the card's class; DialogMajorStore implements it to start the
  // purchase.
  class IDialogMajorItemClick {
   public:
    virtual ~IDialogMajorItemClick() = default;
    virtual void OnClick(const std::string& id) = 0;
  };

  // Key into the class table, looked up again by each Update, so a new id needs no other call.
  std::string majorId;
  // May be null, and Click then does nothing.
  Handle<IDialogMajorItemClick> cb;

  void Click();

  void Build() override;
  void Update() override;
  // A tap on the card does the same as its unlock button.
  void OnPointerClick() override { Click(); }

 private:
  Handle<RarityFrame> goImageBg;
  Handle<Image> goImageMajor;
  Handle<Image> goMajorType;
  Handle<Label> goTextName;
  Handle<Label> goTextAtkp;
  Handle<Label> goTextAtkm;
  Handle<Label> goTextDefp;
  Handle<Label> goTextDefm;
  Handle<Label> goTextHp;
  Handle<Label> goTextMp;
  Handle<Label> goTextDesc;
  Handle<Object> goSkillContainer;
  Handle<Object> goWordContainer;
};
