#pragma once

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

// A touch that counts began in this frame: not on a control, and not under the lock.
inline bool TouchBegan() { return Input::PointerWentDown() && !Ui::IsPointerOverControl() && !IsTouchLocked(); }
