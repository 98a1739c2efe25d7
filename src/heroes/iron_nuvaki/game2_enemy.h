#pragma once

#include "engine/prelude.h"

// A guard of the tower, which patrols one floor from end to end and may stop to fire ahead of itself.
// At x scale 1 it faces left, so one that starts at the left end begins at -1.
class IronNuvaki_Game2_Enemy final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  enum class EAnimation { Idle = 1, Cry, Attack };

  void OnStart() override;
  void OnContactEnter(Collider& other) override;
  void Turn();
  Routine CoLaiserFactory();
  void Fire();
  Routine CoActorCrashAction();
  Ref<SkeletonAnimation> Figure() const { return GetNode().Get<SkeletonAnimation>(); }

  float _moveDuringTime = 0;  // of one leg of the patrol
  bool _isLeft = false;
  bool _isLaiser = false;
  Ref<Node> _laiserParentTransform;
  int _laiserNum = 0;  // of its shot's template

  float _scaleX = 1;
  TweenHandle _moveActionSequence;
};
