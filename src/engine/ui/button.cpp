/*
 * Turns a click into a raised event, but only while the button is interactable.
 */
#include "engine/ui/button.h"

#include "engine/scene/fields.h"

void Button::Describe(Fields& fields) {
  fields.Optional("onClick", onClick);
  fields.Optional("interactable", interactable);
}

void Button::OnPointerClick() {
  if (interactable) onClick.Raise();
}
