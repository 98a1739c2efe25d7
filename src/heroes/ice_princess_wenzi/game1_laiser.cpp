/*
 * Shrinks a fire for as long as the beam touches it, then puts a snowman in its place.
 * OnContactStay does the shrinking and passes a fire that is small enough to PutOut. That counts
 * it and raises one event: the game's end for the last fire, a completed action for the others.
 */
#include "heroes/ice_princess_wenzi/game1_laiser.h"

#include "core/constants.h"
#include "core/sound_cues.h"
#include "heroes/ice_princess_wenzi/figures.h"
#include "heroes/shared/props.h"
#include "toolkit/objects/skeletal_animation.h"

using namespace IceFigures;

namespace {

constexpr float SHRINK_PER_STEP = 0.01f;
constexpr float SINK_PER_STEP = 0.75f;  // keeps a ground fire's foot on the ground
constexpr int FIRST_GROUND_FIRE = 2;    // those before it burn on top of something
constexpr float HIGH_FIRE_DROP = 80;
constexpr float BURST_TIME = 0.35f;
constexpr float FIRE_FADE_TIME = 0.15f;
constexpr float SNOWMAN_DROP = 50;

struct Hop {
  float power, seconds;
};
constexpr Hop SNOWMAN_HOPS[] = {{30, 0.5f}, {15, 0.35f}, {7.5f, 0.25f}};

// Fires must have numbers for names, since std::stoi throws on a name that does not start with
// one.
bool IsOnGround(const Node& fire) { return std::stoi(fire.Name()) >= FIRST_GROUND_FIRE; }

}  // namespace

void IcePrincessWenzi_Game1_Laiser::Describe(Fields& fields) {
  fields.Required("_snowManparentTransform", _snowManparentTransform);
  fields.Required("_completeGameEvent", _completeGameEvent);
  fields.Required("_completeActionEvent", _completeActionEvent);
  fields.Required("_laiserEffectSkeletonAnimation", _laiserEffectSkeletonAnimation);
}

void IcePrincessWenzi_Game1_Laiser::OnContactStay(Collider& other) {
  Node& fire = other.GetNode();
  if (!fire.HasTag(ETag::Obstacle)) return;
  if (fire.Scale().x <= MIN_FIRE_SCALE) return PutOut(fire);

  if (!_isLaiserEffect) StartRoutine(CoLaiserEffectOn(fire));
  // Progress goes by contact calls, not seconds. From scale 1 to 0.5 takes 50 calls, in which a
  // ground fire sinks 37.5 units.
  fire.SetScale(fire.Scale() - SHRINK_PER_STEP);
  if (IsOnGround(fire)) fire.Translate({0, -SINK_PER_STEP});
}

Routine IcePrincessWenzi_Game1_Laiser::CoLaiserEffectOn(Ref<Node> fire) {
  PlayEffect("eff_success", 1);
  // Allows one burst at a time; contacts in the next 0.35 s still shrink the fire but start no
  // other.
  _isLaiserEffect = true;
  _laiserEffectSkeletonAnimation->GetNode().SetPosition(Scattered(fire->Position()));
  _laiserEffectSkeletonAnimation->Play(EFFECT_CLIP);
  co_await Wait(BURST_TIME);
  _isLaiserEffect = false;
}

void IcePrincessWenzi_Game1_Laiser::PutOut(Node& fire) {
  // The beam may still touch the fire while it fades. Without its tag, OnContactStay ignores it,
  // so it is counted once.
  fire.SetTag(ETag::Untagged);
  SkeletalAnimation::Fade(fire.Get<SkeletonAnimation>(), 0, FIRE_FADE_TIME);
  const Ref<Node> group = fire.Parent();
  ShowInstead(group, FIRE_CHILD, NO_FIRE_CHILD);
  group->Child(EFFECT_CHILD)->Get<SkeletonAnimation>()->Play(EFFECT_CLIP);

  const Ref<Node> snowMan = _snowManparentTransform->Child(_isSnowManMake.TakeAny());
  // Starts the snowman 50 above a ground fire, or 30 below a high one. CoSnowManAction then drops
  // it by 50, so it ends level with the ground fire or 80 below the high one.
  snowMan->SetPosition(fire.Position() + Vec2(0, SNOWMAN_DROP - (IsOnGround(fire) ? 0 : HIGH_FIRE_DROP)));
  StartRoutine(CoSnowManAction(snowMan));
  (++_currentSuccessCnt == SNOWMAN_LENGTH ? _completeGameEvent : _completeActionEvent).Raise();
}

Routine IcePrincessWenzi_Game1_Laiser::CoSnowManAction(Ref<Node> snowMan) {
  PlayEffect("eff_game1_snowman");
  Tween(snowMan).Scale(1, 0.35f).With(Ease::OutBack);
  // Shorter than the 0.35 s of growth, so the snowman starts to fall while still growing.
  co_await Wait(0.25f);
  co_await Tween(snowMan).MoveY(-SNOWMAN_DROP, 0.35f).Relative();
  // Waiting for each hop means the next one reads a landed position, so the snowman bounces on the
  // spot, lower each time.
  for (const Hop& hop : SNOWMAN_HOPS) co_await Tween(snowMan).Jump(snowMan->Position(), hop.power, 1, hop.seconds);
}
