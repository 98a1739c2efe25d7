/*
 * Derives the button's state from two flags, pressed and hovering. Pointer events change one flag
 * at a time through Note, which starts the scaling and runs the click when the state changes.
 */
#include "core/dravo_button.h"

#include "engine/scene/fields.h"
#include "engine/tween/tween.h"
#include "modules/sound/sound_manager.h"

void DravoButton::Describe(Fields& fields) {
  fields.Optional("transition", transition);
  fields.Optional("interactable", interactable);
  fields.Optional("playClickSound", playClickSound);
  fields.Optional("pressedScale", pressedScale);
  fields.Optional("duration", duration);
}

void DravoButton::OnCreate() {
  // Both scales are computed from this one, so repeated presses do not add up.
  _originScale = GetNode().Scale();
  ScrollRectParent = GetNode().GetInParents<ScrollView>();
}

void DravoButton::OnBeginDrag() {
  if (ScrollRectParent) ScrollRectParent->OnBeginDrag();
}

void DravoButton::OnDrag() {
  if (ScrollRectParent) ScrollRectParent->OnDrag();
}

void DravoButton::OnEndDrag() {
  if (ScrollRectParent) ScrollRectParent->OnEndDrag();
}

void DravoButton::Note(bool& flag, bool value) {
  flag = value;
  const bool isHeld = _isPressed && _onHover;
  if (isHeld && playClickSound) SoundManager::Instance().PlayEffectByKey("eff_btn");

  using enum SelectionState;
  const SelectionState state = !interactable ? Disabled : isHeld ? Pressed : Normal;
  const SelectionState previous = std::exchange(_curState, state);
  if (state == previous || state == Disabled) return;

  Tween(this).Scale(state == Pressed ? _originScale * pressedScale : _originScale, duration);
  // Releasing over the button leaves _onHover true and clicks. Sliding off also ends the pressed
  // state, but with _onHover false, so it does not click.
  if (previous == Pressed && _onHover) onClick();
}
