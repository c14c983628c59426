/*
 * Keeps the text, any unfinished text from an input method, and one handle to the focused field. A
 * click sets the handle, and Focused clears it once that field is no longer active. OnKey edits
 * the strings, and Update joins them, masks them if asked, and hands the result to the label.
 */
#include "engine/ui/input_field.h"

#include "engine/object.h"
#include "engine/ui/label.h"
#include "engine/ui/line_breaking.h"
#include "platform/input.h"

namespace {

constexpr std::size_t kMostBytes = 256;

Handle<InputField> focused;

std::string Mask(const std::string& text) {
  std::string mask;
  for (std::size_t i = 0; i < text.size(); i = NextCharacter(text, i)) mask += '*';
  return mask;
}

}  // namespace

InputField* InputField::Focused() {
  if (focused && !focused->IsActiveInScene()) DropFocus();
  return focused.Get();
}

void InputField::DropFocus() {
  if (focused) focused->composing_.clear();
  focused = nullptr;
}

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  composing_.clear();
}

void InputField::OnKey(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  if (event.kind == Kind::text) {
    // The limit counts bytes, and a piece that would pass it is refused whole: 250 bytes and 9
    // more leave the text at 250.
    if (text_.size() + event.text.size() <= kMostBytes) SetText(text_ + event.text);
  } else if (event.kind == Kind::composing) {
    composing_ = event.text;
  } else if (!composing_.empty()) {
    // The input method is using the key.
  } else if (event.kind == Kind::backspace) {
    // Cuts at the start of a character, since one may take several bytes.
    text_.resize(PreviousCharacter(text_, text_.size()));
  } else if (event.kind == Kind::enter) {
    DropFocus();
  }
}

void InputField::Build() { GetObject().catchesPointer = true; }

void InputField::Update() {
  if (!label) return;
  std::string shown = masked ? Mask(text_ + composing_) : text_ + composing_;
  if (Focused() == this) shown += '|';

  // A text that is too long shows its end, where the typing goes on.
  const float room = label->GetObject().Size().x;
  while (room > 0 && Fonts::Width(shown, label->GetFont()) > room) shown.erase(0, NextCharacter(shown, 0));
  label->SetText(shown);
}

void InputField::OnPointerClick() { focused = this; }
