#pragma once

#include <string_view>

#include "engine/physics/collider.h"
#include "engine/prelude.h"

// One side of a laser duel: a side-view shoot-out between a hero on the left (DuelActor) and an
// enemy on the right (DuelEnemy). Its node has a SkeletonAnimation, a BoxCollider and an
// ObjectPooling of its shots. Fighters, shots and flashes all share one space.
class DuelFighter : public Component {
 public:
  // Lists _laiserParentTransform and _laiserEffectParentTransform.
  void Describe(Fields& fields) override;

 protected:
  Ref<SkeletonAnimation> Figure() const { return GetNode().Get<SkeletonAnimation>(); }
  Ref<BoxCollider> Body() const { return GetNode().Get<BoxCollider>(); }

  // A pooled shot, from `offset` beside the fighter to `toX`. It goes back to the pool on arrival,
  // even if a hit has switched it off on the way.
  Ref<Node> LaunchShot(Vec2 offset, float scale, float toX, float seconds);

  // The laser-hit flash.
  void ShowFlash(Vec2 position);

  // Plays an effect's one clip where the fighter is.
  void ShowEffect(Ref<SkeletonAnimation> effect) const;

  Ref<Node> _laiserParentTransform;  // holds all that this fighter has fired

 private:
  Routine CoLaiserEffect(Ref<Node> laiserEffect);

  Ref<Node> _laiserEffectParentTransform;
};
