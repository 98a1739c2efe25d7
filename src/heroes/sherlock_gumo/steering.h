#pragma once

#include <vector>

#include "core/touch.h"
#include "engine/prelude.h"
#include "heroes/shared/reminder.h"

// The held finger that leads an actor about in the fixed step. Not every frame has such a step, so
// presses and releases are kept until one has seen them.
class SherlockGumo_Steering {
 public:
  explicit SherlockGumo_Steering(Reminder reminder) : _reminder(reminder) {}

  // Lists _soundController and _moveArea: the lowest and the highest corner of where the actor may go.
  void Describe(Fields& fields);

  // Call it in every frame.
  void Listen();

  // Call it in the fixed step. A press silences the reminder, and its release starts it again.
  void Answer();

  // A press that began on no control is still held, and is over none now.
  bool IsHeld() const { return _isTouchDown && FingerIsHeld() && !Ui::IsPointerOverControl(); }

  Vec2 NearestInArea(Vec2 point) const { return glm::clamp(point, _moveArea.front(), _moveArea.back()); }
  Ref<SoundController> Sound() const { return _soundController; }

 private:
  enum class ETouch { Press, Release };

  Reminder _reminder;
  Ref<SoundController> _soundController;
  std::array<Vec2, 2> _moveArea{};

  std::vector<ETouch> _unanswered;
  std::uint64_t _heardFrame = 0;
  bool _isTouchDown = false;
};
