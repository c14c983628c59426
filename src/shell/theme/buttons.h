// The buttons. Each is given its action with OnClick; link a Handle<ButtonFace> to change one later.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/node.h"

enum class ButtonKind {
  main,  // The action that a window is for, or the chosen tab.
  good,  // Something that can be had: an upgrade, a reward.
  quiet,
  danger,  // Loses something.
};

class ButtonFace : public Graphic {
 public:
  explicit ButtonFace(ButtonKind kind) : kind_(kind) {}

  void SetKind(ButtonKind kind);

  // A button that cannot act is grey.
  void SetEnabled(bool enabled);

  // For a button that was made without a key.
  void SetText(std::string_view text) const { label->SetText(text); }

  // What reads well on it now. Its own label follows; other content is tinted by its owner.
  Color TextColor() const;

  Handle<Label> label;

  void Draw(Painter& painter) const override;

 private:
  ButtonKind kind_;
  bool enabled_ = true;
};

Node MainButton(std::string_view key = {});
Node GoodButton(std::string_view key = {});
Node QuietButton(std::string_view key = {});
Node DangerButton(std::string_view key = {});

// A button around other content, such as a price.
Node ButtonWith(ButtonKind kind, Node content);

// A lower button, for where two stand over each other in a row: Compact(QuietButton("ui_cancel")).
Node Compact(Node button);

// A round button with a picture.
Node IconButton(const std::string& spritePath);
Node CloseButton();

// The buttons at the foot of a window: equally wide, the main action last.
Node ButtonRow(Node::List buttons);

// A row of buttons that change a number by −10, −1, +1 and +10. Each is named by `operation`, ":" and its step.
Node StepButtons(std::string_view operation, const std::function<void(int)>& step);
