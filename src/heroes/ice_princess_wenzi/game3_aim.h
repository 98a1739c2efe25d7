#pragma once

#include "engine/prelude.h"

// The marker on the giant. While the beam touches it the gauge fills, ice grows on that part and the
// giant struggles. Each seventh of the gauge freezes the part and sends the marker to the next.
class IcePrincessWenzi_Game3_Aim final : public Component {
 public:
  static constexpr int GAUGE_STEP = 7;

  void Describe(Fields& fields) override;

  int TargetNumber() const { return _currentTargetNum; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnContactEnter(Collider& other) override;
  void OnContactStay(Collider& other) override;
  void OnContactExit(Collider& other) override;

  void NextLevel();
  void FreezeTarget();
  void CompleteGame();
  float IceAlpha(std::string_view slot) const;
  void SetIceAlpha(std::string_view slot, float alpha);

  Routine CoScaleAction();
  Routine CoShakeBackground();
  Routine CoMoveAction();
  Routine CoLaiserEffectOn();
  Routine CoEnemyInitialize();  // the giant recovers

  Ref<Node> _backGround;
  std::array<Vec2, GAUGE_STEP> _targetPosList{};  // each in its parent's space
  std::array<Ref<Node>, GAUGE_STEP> _targetParentTransform;
  Ref<SkeletonAnimation> _laiserEffectSkeletonAnimation;
  Ref<SkeletonAnimation> _completeEffectSkeletonAnimation;
  Ref<SkeletonAnimation> _enemySkeletonAnimation;
  std::array<std::string, GAUGE_STEP> _slotNames;  // the giant's ice overlays
  Event<> _completeGameEvent;
  Event<> _completeStepEvent;  // for each target before the head
  int _currentTargetNum = 0;
  RoutineHandle _laiserEffectOnRoutine;
};
