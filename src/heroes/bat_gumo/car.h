#pragma once

#include "engine/prelude.h"
#include "toolkit/effects/particles.h"

// Night Gumo's car on the road. A tap makes it jump: it smashes what it lands on, and crashes into
// what it meets on the ground. While it is tagged BoostItem it smashes everything, and a tap is a dash.
class BatManCar final : public Component {
 public:
  enum class EGumoCarAnimation { Run = 1, Cry, Boost };

  static constexpr Vec2 FIRST_CAR_POS{304, 260};  // its home in the car group
  static constexpr float CARSKELETON_SCALE = 0.85f;

  void Describe(Fields& fields) override;

  // Makes it a plain car again.
  void BoostItemEndCallBack();

  bool IsJumped() const { return _isJumped; }
  bool IsBoosted() const;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnContactEnter(Collider& other) override;

  Routine CoWaitAndJumpPossible();
  Routine CoJumpAction();
  Routine CoHop();
  Routine CoDash();
  Routine CoPowerJumpAction();

  Routine CoAnimationAndDestroyObstacle(Ref<Node> other);
  Routine CoCrash(Ref<Node> obstacle);
  Routine CoStickerBlinkAction();

  Ref<SkeletonAnimation> Skeleton() const { return GetNode().Get<SkeletonAnimation>(); }
  void ShowTrail(bool isShown) { GetNode().Child(0)->SetActive(isShown); }

  Event<> _obstacleEvent;                                  // a crash
  Event<> _boostItemEvent;                                 // a pick-up
  Ref<Particles> _successParticle, _successBoostParticle;  // in the car group's space
  Ref<Node> _stickerParentTransform;

  bool _isJumped = true;  // in the air, dashing, or not ready yet
};
