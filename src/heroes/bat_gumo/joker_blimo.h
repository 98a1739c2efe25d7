#pragma once

#include "engine/prelude.h"

// The prankster of the throwing game. Each time he is switched on behind a building, he ducks away
// or comes out and sneaks up to squirt Gumo. Three stars send him off and take an eighth from his
// gauge; the less is left, the quicker he is. His node is named after his building.
class JokerBlimo final : public Component {
 public:
  enum class EAnimation {
    LeftIdle = 1,
    RightIdle,
    LeftMove,
    RightMove,
    LeftAttack,
    RightAttack,
    LeftCry,
    RightCry,
    LeftCryAndNoShadow,
    RightCryAndNoShadow,
  };

  static constexpr int HITS_PER_STEP = 3;
  static constexpr float FILLAMOUNT_POWER = 8;  // steps of the gauge

  void Describe(Fields& fields) override;

  float CurrentHitCount() const { return _currentHitCount; }

 private:
  enum class ELocation { None, Left, Right, Size };

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnContactEnter(Collider& other) override;

  Routine CoEnemyApearAction();
  Routine CoReCreateEnemy();
  Routine CoLocationAction();
  Routine CoMoveAction();
  Routine CoDoPathAction();
  Routine CoComeRound(float drop, float seconds, float shareBehind);
  Routine CoMoveToGumo(Vec2 arrivePos, float speed, ELocation facing);
  Routine CoAttackToGumo();

  Routine HitAction(bool isLeft);
  Routine CoWaitTimeAndInitialize();
  Routine CoCompleteGame();
  void Leave();

  Ref<SkeletonAnimation> Skeleton() const { return GetNode().Get<SkeletonAnimation>(); }
  std::optional<int> Building() const;
  bool IsLeft() const { return _currentLocation == ELocation::Left; }
  float Haste() const { return 0.25f * (1 - _currentHitCount); }   // seconds off his moves
  float ExtraSpeed() const { return 2 * (1 - _currentHitCount); }  // on his walk

  Ref<SkeletonAnimation> _gumoAnimation;
  Event<> _gumoBlinkEvent;     // he has squirted Gumo
  Event<> _completeGameEvent;  // he is beaten

  Ref<Image> _gaugeBar;
  ELocation _currentLocation = ELocation::None;  // the way that he faces
  float _currentHitCount = 1;                    // the gauge
  int _fallDownCnt = 0;                          // hits in this appearance
};
