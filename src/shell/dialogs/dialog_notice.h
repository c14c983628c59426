// The server's notice to its players.
#pragma once

#include <string>

#include "shell/dialog.h"

class Label;

class DialogNotice : public DialogOf<DialogNotice> {
 public:
  void Show(const std::string& text);

  void Build() override;

 private:
  Handle<Label> goText;
};
