#pragma once

#include "core/shell_state.h"
#include "core/util.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_handler.h"

// The hub's touch lock and touch point, as the games ask for them.

inline void LockTouch() { Util::GetInstance().IsNotTouched = true; }
inline void UnlockTouch() { Util::GetInstance().IsNotTouched = false; }
inline bool IsTouchLocked() { return Util::GetInstance().IsNotTouched; }

// The pointer in the game panel.
inline Vec2 TouchPoint() {
  Util& hub = Util::GetInstance();
  return hub.GetTouchLocalPosition(hub.GameTransformPanel);
}

// While the popup shows, the finger is not the games'. For them it neither goes down nor is held, so
// nothing that they let it drag, scratch or hold moves or counts then, and whatever it lets go there
// lands nowhere: read its release, but take no drop or hold from it. A finger held through the popup
// is theirs again once it closes.
inline bool IsFingerWithheld() { return MainSceneState::isPopupState; }
inline bool FingerWentDown() { return Input::PointerWentDown() && !IsFingerWithheld(); }
inline bool FingerIsHeld() { return Input::PointerIsHeld() && !IsFingerWithheld(); }

// A touch that counts began in this frame: not on a control, and not under the lock.
inline bool TouchBegan() { return FingerWentDown() && !Ui::IsPointerOverControl() && !IsTouchLocked(); }
