// Tutorial pages, one picture each, in the player's language.
#pragma once

#include <string>
#include <vector>

#include "shell/dialog.h"

class ScrollView;

class DialogGuide : public DialogOf<DialogGuide> {
 public:
  // The ids are those of the Simplified Chinese pictures. A guide that is already open keeps its pages.
  void Show(const std::vector<std::string>& ids);

  void Build() override;

 private:
  void AddPage(const std::string& spritePath);

  Handle<ScrollView> goScroll;
  Handle<Object> goContainer;
};
