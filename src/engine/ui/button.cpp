/*
 * Marks the object as pressed while a pointer is on it, which the painter shows as a darker tint,
 * and runs onClick when an interactable button is clicked.
 */
#include "engine/ui/button.h"

#include "engine/object.h"

void Button::Build() { GetObject().catchesPointer = true; }

void Button::OnPointerEnter() { GetObject().pressed = interactable; }

void Button::OnPointerExit() { GetObject().pressed = false; }

void Button::OnPointerClick() {
  if (interactable && onClick) onClick();
}

void TappableWidget::Start() { GetObject().catchesPointer = true; }

void TappableWidget::OnPointerEnter() { GetObject().pressed = true; }

void TappableWidget::OnPointerExit() { GetObject().pressed = false; }
