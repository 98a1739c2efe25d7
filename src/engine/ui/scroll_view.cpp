#include "engine/ui/scroll_view.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace {

constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.135f;
constexpr float RESTING_SPEED = 1;

// How much of one frame's movement goes into the velocity. The rest smooths a shaky finger.
constexpr float VELOCITY_RESPONSE = 0.3f;

}  // namespace

void ScrollView::Describe(Fields& fields) {
  fields.Required("content", content);
  fields.Optional("minPosition", minPosition);
  fields.Optional("maxPosition", maxPosition);
  fields.Optional("horizontal", horizontal);
  fields.Optional("vertical", vertical);
}

void ScrollView::OnBeginDrag() {
  _isDragged = true;
  _lastPosition = content->Position();
  _grip = _lastPosition - PointerBesideContent();
  velocity = {};
}

void ScrollView::OnDrag() {
  if (_isDragged) MoveContent(PointerBesideContent() + _grip);
}

void ScrollView::OnEndDrag() { _isDragged = false; }

// By the frame clock, so that lists scroll while the game is paused.
void ScrollView::OnUpdate() {
  if (!content) return;
  if (!Input::PointerIsHeld()) _isDragged = false;  // whoever passed the drag on may be gone
  if (_isDragged) {
    velocity = glm::mix(velocity, (content->Position() - _lastPosition) / Time::FRAME, VELOCITY_RESPONSE);
    _lastPosition = content->Position();
    return;
  }
  velocity *= std::pow(SPEED_LEFT_AFTER_A_SECOND, Time::FRAME);
  if (glm::length(velocity) < RESTING_SPEED) {
    velocity = {};
    return;
  }
  const Vec2 target = content->Position() + velocity * Time::FRAME;
  MoveContent(target);
  if (content->X() != target.x) velocity.x = 0;
  if (content->Y() != target.y) velocity.y = 0;
}

Vec2 ScrollView::PointerBesideContent() const {
  const Vec2 world = Camera::ScreenToWorld(Input::PointerPosition());
  return content->Parent() ? content->Parent()->ToLocal(world) : world;
}

void ScrollView::MoveContent(Vec2 to) {
  to = glm::clamp(to, minPosition, maxPosition);
  content->SetPosition({horizontal ? to.x : content->X(), vertical ? to.y : content->Y()});
}
