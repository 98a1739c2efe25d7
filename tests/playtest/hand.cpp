/*
 * Turns a bot's moves into pointer input, frame by frame. Tap, Hold and Drag are built from Press,
 * MoveTo, Rest and Release, which share the finger's state and its current aim error.
 */
#include "playtest/hand.h"

#include "engine/render/camera.h"

namespace {

constexpr float TAP_TIME = 0.07f;

}  // namespace

// Worked out anew on each call, so an aim at a node follows it as it moves.
Vec2 Hand::Aim::Point() const {
  if (!_node) return _point;
  const Ref<Collider> collider = _node->Get<Collider>();
  return _node->ToWorld(collider ? collider->offset : Vec2(0, 0));
}

Routine Hand::Tap(Aim aim) { return Hold(aim, TAP_TIME); }

Routine Hand::Hold(Aim aim, float seconds) {
  co_await Press(aim);
  co_await Rest(seconds);
  co_await Release();
}

Routine Hand::Drag(Aim from, Aim to, float seconds) {
  co_await Press(from);
  co_await Rest(TAP_TIME);
  co_await MoveTo(to, seconds);
  co_await Rest(TAP_TIME);
  co_await Release();
}

Routine Hand::Press(Aim aim) {
  if (_isDown) co_await Release();
  while (!Time::HasReached(Time::Unscaled() - _lastPress, MIN_PRESS_INTERVAL)) co_await NextFrame();
  const float angle = Between(0, 2 * PI);
  // Drawn once a press and kept until the next, so a whole drag is off by the same amount.
  _aimError = Vec2(std::cos(angle), std::sin(angle)) * Between(0, MAX_AIM_ERROR);
  _lastPress = Time::Unscaled();
  _isDown = true;
  // The pointer moves before it is pressed, or the press would land at its old place.
  Input::MovePointer(OnScreen(aim));
  Input::PressPointer();
  co_await NextFrame();
}

Routine Hand::MoveTo(Aim aim, float seconds) {
  const Vec2 from = Input::PointerPosition();
  // At least one frame, so even a zero time reaches the aim.
  const float frames = std::max(1.0f, std::round(seconds / Time::FRAME));
  for (float frame = 1; frame <= frames; ++frame) {
    // The aim is read again each frame, and the last one has a share of 1, so the finger ends on a
    // moving node.
    Input::MovePointer(glm::mix(from, OnScreen(aim), frame / frames));
    co_await NextFrame();
  }
}

Routine Hand::Release() {
  LetGo();
  co_await NextFrame();
}

void Hand::LetGo() {
  // Calling this with the finger up sends no release.
  if (std::exchange(_isDown, false)) Input::ReleasePointer();
}

Routine Hand::Rest(float seconds) {
  const double start = Time::Unscaled();
  while (!Time::HasReached(Time::Unscaled() - start, seconds)) co_await NextFrame();
}

float Hand::Between(float low, float high) {
  return low + (high - low) * static_cast<float>(static_cast<double>(_chance()) / std::mt19937::max());
}

Vec2 Hand::OnScreen(const Aim& aim) const {
  return glm::clamp(Camera::WorldToScreen(aim.Point()) + _aimError, Vec2(1, 1), SCREEN_SIZE - 1.0f);
}

Ref<Node> Hand::AnyOf(const std::vector<Ref<Node>>& nodes) {
  // The list must not be empty. Between can return its upper end, so with three nodes a roll of 3
  // wraps to 0.
  return nodes.at(static_cast<std::size_t>(Between(0, static_cast<float>(nodes.size()))) % nodes.size());
}
