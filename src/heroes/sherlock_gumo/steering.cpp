/*
 * Queues presses and releases in each frame and plays them back in order in the fixed step.
 */
#include "heroes/sherlock_gumo/steering.h"

void SherlockGumo_Steering::Describe(Fields& fields) {
  fields.Required("_soundController", _soundController);
  fields.Required("_moveArea", _moveArea);
}

void SherlockGumo_Steering::Listen() {
  // Answer calls this too, so a second call in the same frame must not queue the touch again.
  if (std::exchange(_heardFrame, Time::Frame()) == Time::Frame()) return;
  if (FingerWentDown() && !Ui::IsPointerOverControl()) _unanswered.push_back(ETouch::Press);
  if (Input::PointerWentUp()) _unanswered.push_back(ETouch::Release);
}

void SherlockGumo_Steering::Answer() {
  Listen();
  for (const ETouch touch : std::exchange(_unanswered, {})) {
    const bool wasDown = std::exchange(_isTouchDown, touch == ETouch::Press);
    if (_isTouchDown) {
      _reminder.Stop(_soundController);
    } else if (wasDown) {
      // A release without a press before it starts nothing.
      _reminder.Start(_soundController);
    }
  }
}
