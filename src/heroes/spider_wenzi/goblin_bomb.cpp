/*
 * Settles the race between a web and the fuse: both ask Disarm, and the first to take the collider
 * wins. The goblin's routine drives the fall, the fuse and the blast, and a catch is handled here.
 */
#include "heroes/spider_wenzi/goblin_bomb.h"

#include "core/sound_cues.h"
#include "heroes/spider_wenzi/web_shot.h"

namespace {

constexpr Vec2 NET_POSITION{10, 0};
constexpr Vec2 NET_SCALE{0.6f, 0.6f};

}  // namespace

void GreenGoblinBomb::LightFuse() { GetNode().Get<SkeletonAnimation>()->Play(EAnimation::Fuse); }

bool GreenGoblinBomb::Blast() {
  if (!Disarm()) return false;
  PlayEffect("eff_bomb");
  PlayEffect("narr_spiderwenzi_game2_2_09", 1);
  GetNode().Get<SkeletonAnimation>()->Play(EAnimation::Blast);
  return true;
}

void GreenGoblinBomb::OnContactEnter(Collider& other) {
  if (!WebShot::IsFlying(other.GetNode()) || !Disarm()) return;
  WebShot::CatchAskew(other.GetNode(), GetNode(), NET_POSITION, NET_SCALE);
  // Ends the fall that the goblin began, and must come before the shrinking starts or it would end
  // that too.
  Tweens::Kill(GetNode());
  Tween(this).Scale(0, 0.5f).With(Ease::InBack).OnComplete(this, [this] { GetNode().SetActive(false); });
}

bool GreenGoblinBomb::Disarm() {
  const Ref<CircleCollider> collider = GetNode().Get<CircleCollider>();
  if (collider) collider->Destroy();
  return static_cast<bool>(collider);
}
