// A line of text that the player types, with or without an input method.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ui/pointer.h"

class Label;
struct InputEvent;

class InputField : public Widget, public IPointerHandler {
 public:
  // The field that takes the keyboard, or null. A tap on a field gives it the focus; any other touch takes it away.
  static InputField* Focused();
  static void DropFocus();

  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  Handle<Label> label;  // Where the text is shown.
  bool masked = false;

  void OnKey(const InputEvent& event);

  void Build() override;
  void Update() override;
  void OnPointerClick() override;

 private:
  std::string text_;
  std::string composing_;
};
