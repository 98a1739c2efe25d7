/*
 * Passes pointer callbacks on as events while the detector is switched on and no control lies
 * under the pointer.
 */
#include "toolkit/widgets/colldier_touch_detector.h"

#include "core/shell_state.h"

void ColldierTouchDetector::Describe(Fields& fields) {
  fields.Optional("onMouseDown", onMouseDown);
  fields.Optional("onMouseUp", onMouseUp);
  fields.Optional("onMouseEnter", onMouseEnter);
  fields.Optional("onMouseDrag", onMouseDrag);
  fields.Optional("onMouseExit", onMouseExit);
  fields.Optional("_isTouchEnable", _isTouchEnable);
}

// The exit skips the two main scene flags that Relay checks, so a listener can still learn that
// the pointer has left.
void ColldierTouchDetector::OnMouseExit() {
  if (IsListening()) onMouseExit.Raise();
}

bool ColldierTouchDetector::IsListening() const { return _isTouchEnable && !Ui::IsPointerOverControl(); }

void ColldierTouchDetector::Relay(const Event<>& event) const {
  if (IsListening() && !MainSceneState::_languageChanged && !MainSceneState::_touchDragBlock) event.Raise();
}
