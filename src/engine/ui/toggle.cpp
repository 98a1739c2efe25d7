/*
 * Flips its state on a click while interactable and shows or hides the checkmark to match.
 * OnCreate applies the described state without raising the event.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/fields.h"

void Toggle::Describe(Fields& fields) {
  fields.Optional("checkmark", _checkmark);
  fields.Optional("isOn", _isOn);
  fields.Optional("onValueChanged", onValueChanged);
  fields.Optional("interactable", interactable);
}

void Toggle::OnCreate() {
  if (_checkmark) _checkmark->SetActive(_isOn);
}

void Toggle::OnPointerClick() {
  if (interactable) SetOn(!_isOn);
}

void Toggle::SetOn(bool isOn) {
  // Setting the same state again raises nothing.
  if (isOn == _isOn) return;
  _isOn = isOn;
  if (_checkmark) _checkmark->SetActive(isOn);
  onValueChanged.Raise();
}
