/*
 * Answers each touch that begins high enough with one shot: it restarts the reminder, plays the
 * attack of the touched side, and aims a pooled shot from that side's gun at the touch. The shot
 * node is placed and turned once; its child then moves and fades, and the end of the fade destroys
 * the node.
 */
#include "heroes/iron_nuvaki/game1_actor.h"

#include "core/layout.h"
#include "core/touch.h"
#include "heroes/shared/reminder.h"
#include "heroes/shared/touch_rules.h"
#include "toolkit/objects/object_pooling.h"

namespace {

constexpr Reminder FIRST_REMINDER{"narr_ironnuvaki_game1_02", 5, 8};
constexpr Reminder LATER_REMINDER{FIRST_REMINDER.key, 10, 8};
constexpr float LAISER_SHOT_DISTANCE = 500;
constexpr float SHOT_TIME = 0.25f;

}  // namespace

void IronNuvaki_Game1_Actor::Describe(Fields& fields) {
  fields.Required("_laiserParentTransform", _laiserParentTransform);
  fields.Required("_soundController", _soundController);
}

void IronNuvaki_Game1_Actor::OnStart() { FIRST_REMINDER.Start(_soundController); }

void IronNuvaki_Game1_Actor::OnUpdate() {
  // The guns sit at y 150, so a target accepted here is more than 150 above them and the shot
  // always points upward.
  if (TouchBegan() && TouchPoint().y > SKY_BOTTOM) Shoot(TouchPoint());
}

void IronNuvaki_Game1_Actor::Shoot(Vec2 target) {
  LATER_REMINDER.Restart(_soundController);
  PlayEffect("narr_ironnuvaki_game1_03_01~02", 1);
  PlayEffect("eff_game3_gun2");

  const bool isLeft = target.x < DESIGN_CENTER.x;
  const EAnimation attack = isLeft ? EAnimation::LeftAttack : EAnimation::RightAttack;
  GetNode().Get<SkeletonAnimation>()->Play(attack).ThenLoop(EAnimation::Idle);

  const Vec2 origin = isLeft ? _leftLaiserCreatePos : _rightLaiserCreatePos;
  const Ref<Node> shot = GetNode().Get<ObjectPooling>()->GetObject(_laiserParentTransform);
  shot->SetScale(1);
  shot->SetPosition(origin);
  shot->SetRotation(180 - AimAngle(origin, target));
  Tween(shot->Child(0)).MoveY(LAISER_SHOT_DISTANCE, SHOT_TIME).Relative();
  Tween(shot->Child(0)).Fade(0, SHOT_TIME).OnComplete(shot, [shot] { shot->Destroy(); });
}
