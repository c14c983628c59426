// Keeps a label showing the text of a key in the current language.
#pragma once

#include <string>

#include "engine/component.h"

class Label;

// The label is on its own object or, on a button, on the child named "Text".
class LangCtrl : public Widget {
 public:
  std::string id;

  void Update() override;

 private:
  Label* FindLabel() const;

  Handle<Label> label_;
};
