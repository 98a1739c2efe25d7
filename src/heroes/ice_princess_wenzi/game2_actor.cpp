/*
 * Turns a tap inside an angle window into a ball thrown from Wenzi's hand to the touched point.
 * The ball comes from the pool on this node and goes back when its move ends, whether or not it
 * hit something on the way.
 */
#include "heroes/ice_princess_wenzi/game2_actor.h"

#include "core/sound_cues.h"
#include "core/touch.h"
#include "heroes/ice_princess_wenzi/figures.h"
#include "toolkit/objects/object_pooling.h"

using namespace IceFigures;

namespace {

constexpr float AIM_OFFSET = 79.5f;
constexpr float MIN_ANGLE = -5;
constexpr float MAX_ANGLE = 40;

constexpr Vec2 HAND{75, -75};
constexpr float BALL_START_SCALE = 0.35f;
constexpr float FLIGHT_TIME = 0.5f;
constexpr float TURN_TIME = 0.25f;
constexpr int TURNS = 3;

}  // namespace

void IcePrincessWenzi_Game2_Actor::Describe(Fields& fields) {
  fields.Required("_laiserParentTransform", _laiserParentTransform);
}

void IcePrincessWenzi_Game2_Actor::OnUpdate() {
  if (!TouchBegan()) return;
  const float angle = AngleToTouch(GetNode()) - AIM_OFFSET;
  // Both ends count. With the offset taken off, raw angles from 74.5 to 119.5 pass.
  if (angle >= MIN_ANGLE && angle <= MAX_ANGLE) Throw();
}

void IcePrincessWenzi_Game2_Actor::Throw() {
  PlayEffect("narr_iceprincesswenzi_game2_03", 1);
  PlayEffect("eff_game2_iceball");
  const Figure wenzi = GetNode().Get<SkeletonAnimation>();
  wenzi->ClearTracks();
  wenzi->Play(EAnimation::LaiserPlay).ThenLoop(EAnimation::Idle);

  const Ref<ObjectPooling> pool = GetNode().Get<ObjectPooling>();
  const Ref<Node> ball = pool->GetObject(_laiserParentTransform);
  // Place and size are set before the ball is activated, so that it does not appear where an
  // earlier flight ended.
  ball->SetPosition(GetNode().Position() + HAND);
  ball->SetScale(BALL_START_SCALE);
  ball->SetActive(true);
  Tween(ball).Scale(1, FLIGHT_TIME);
  Tween(ball).Rotate(360, TURN_TIME, RotateMode::FastBeyond360).Loops(TURNS);
  Tween(ball).Move(TouchPoint(), FLIGHT_TIME).OnComplete(pool, [pool, ball] { pool->ReturnObject(ball); });
}
