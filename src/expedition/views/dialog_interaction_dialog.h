// What an object on the floor is, opened by holding a finger on it. One that says nothing in its state closes at once.
#pragma once

#include <memory>

#include "shell/dialog.h"

class Image;
class Label;
struct Interaction;

class DialogInteractionDialog : public DialogOf<DialogInteractionDialog> {
 public:
  std::shared_ptr<Interaction> interaction;

  void Show(std::shared_ptr<Interaction> shown);
  void SetUI() override;

  void Build() override;

 private:
  Handle<Image> goImage;
  Handle<Label> goTextName;
  Handle<Label> goTextDetail;
};
