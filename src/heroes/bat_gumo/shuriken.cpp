/*
 * Throws one star at the touched point and removes it after a bounce. Arrival and contact both
 * lead to BoundAction, which hops, turns, fades and at last destroys the node.
 */
#include "heroes/bat_gumo/shuriken.h"

#include "core/touch.h"

namespace {

constexpr Vec2 CREATE_POS{639, 372};  // flight times are measured from here
constexpr float SPEED = 1000;
constexpr float SPIN_SPEED = -900;
constexpr int SCATTER = 30;
constexpr float BOUNCE_TIME = 0.35f;

}  // namespace

void Shuriken::OnStart() {
  if (!GetNode().Get<BoxCollider>()->IsEnabled()) return;  // it hit something as it left the hand
  const Vec2 target = TouchPoint();
  // A touch 500 away takes 0.5 s and turns the star by -450 degrees.
  const float seconds = glm::distance(CREATE_POS, target) / SPEED;
  Tween(this).Rotate(SPIN_SPEED * seconds, seconds, RotateMode::LocalAxisAdd);
  Tween(this).Move(target, seconds).OnComplete(this, &Shuriken::BoundAction);
}

void Shuriken::OnContactEnter(Collider& /*other*/) {
  GetNode().Get<BoxCollider>()->SetEnabled(false);
  // Ends the flight, which would otherwise go on pulling against the bounce.
  Tweens::Kill(GetNode());
  BoundAction();
}

void Shuriken::BoundAction() {
  const Vec2 scatter{Random::Range(-SCATTER, SCATTER), Random::Range(-SCATTER, SCATTER)};
  Tween(this).Jump(scatter, 30, 1, BOUNCE_TIME).Relative();
  const auto angle = static_cast<float>(Random::Range(-90, 90));
  Tween(this).Rotate(angle, BOUNCE_TIME).With(Ease::Flash).OnComplete(this, [this] {
    Tween(this).Fade(0, 0.2f).OnComplete(this, [this] { GetNode().Destroy(); });
  });
}
