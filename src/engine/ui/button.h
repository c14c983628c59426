// Things to tap.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/ui/pointer.h"

// Makes its whole object a button, which darkens under the finger.
class Button : public Component, public IPointerHandler {
 public:
  std::function<void()> onClick;

  // A button that cannot act still catches touches, and does nothing with them.
  bool interactable = true;

  void Build() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerClick() override;
};

// A widget that is one big button, such as a row or a tile. It overrides OnPointerClick.
class TappableWidget : public Widget, public IPointerHandler {
 public:
  void Start() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
};
