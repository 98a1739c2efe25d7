/*
 * Takes one obstacle from its drop to one of three ends: shot, landed or faded out. All three go
 * through Halt, which stops the motion and turns off the collider, so an obstacle already breaking
 * makes no further contacts. A shot also adds to the game's static total and lowers the friend's
 * count.
 */
#include "heroes/iron_nuvaki/game1_obstacle.h"

#include "engine/physics/collider.h"
#include "heroes/iron_nuvaki/game1.h"
#include "heroes/iron_nuvaki/game1_extra_character.h"
#include "toolkit/objects/skeletal_animation.h"

namespace {

constexpr int LANDING_ANIMATION = 1;
constexpr int LAISER_HIT_ANIMATION = 2;
constexpr float OBSTACLE_DOWN_TIME = 3.5f;
constexpr float FASTEST_SPIN = 0.55f;
constexpr float SLOWEST_SPIN = 0.85f;
constexpr int MOST_TILT = 15;

}  // namespace

void IronNuvaki_Game1_Obstacle::Fall() {
  if (IsRock()) {
    Tween(this).Rotate(-360, Random::Range(FASTEST_SPIN, SLOWEST_SPIN), RotateMode::FastBeyond360).Loops(FOREVER);
  } else {
    GetNode().SetRotation(static_cast<float>(Random::Range(-MOST_TILT, MOST_TILT)));
  }
  // The target is about a screen height below the lower edge, so it is contact with the friend
  // that ends the fall, not the end of this tween.
  Tween(this).MoveY(BannerHeight() - DESIGN_SIZE.y, OBSTACLE_DOWN_TIME).With(Ease::InFlash);
}

void IronNuvaki_Game1_Obstacle::Land() { Break(LANDING_ANIMATION); }

void IronNuvaki_Game1_Obstacle::FadeAway() {
  Halt();
  SkeletalAnimation::Fade(GetNode().Get<SkeletonAnimation>(), 0, 0.5f);
}

void IronNuvaki_Game1_Obstacle::OnContactEnter(Collider& other) {
  // Two obstacles may meet the same shot: the first turns its collider off, and the second finds
  // it off and goes on falling.
  if (!other.GetNode().HasTag(ETag::Laiser) || !other.IsEnabled()) return;
  Log::Info("laiser in === ");
  other.SetEnabled(false);
  Break(LAISER_HIT_ANIMATION);

  IronNuvaki_Game1::currentHitGauge += 1.0f / COMPLETE_HIT_COUNT;
  Tween(IronNuvaki_Game1::gaugeBar).Fill(IronNuvaki_Game1::currentHitGauge, 0.15f);
  GetNode().Parent()->Child(0)->Get<IronNuvaki_Game1_ExtraCharacter>()->ScaredStopActionCallBack();
}

void IronNuvaki_Game1_Obstacle::Halt() {
  Tweens::Kill(GetNode());
  GetNode().Get<Collider>()->SetEnabled(false);
}

void IronNuvaki_Game1_Obstacle::Break(int animation) {
  Halt();
  PlayEffect(IsRock() ? "eff_game1_stonebroke" : "eff_game1_glassbroke");
  GetNode().Get<SkeletonAnimation>()->Play(animation);
  After(this, BREAK_TIME, [this] { GetNode().Destroy(); });
}
