#pragma once

#include "engine/prelude.h"

// The clips of the giant's figure, for the run and for the push.
enum class EGiantAnimation { Run = 1, Punch, Push, Pushed, Win };

// Blimo during the run. A tap makes him jump, and he smashes whatever he meets.
// His node's first child is the dust at his feet.
class HulkBlimo final : public Component {
 public:
  static constexpr float JUMP_HEIGHT = 300;

  void Describe(Fields& fields) override;

  // Sounds the steps of this playing of his run, except in the air.
  void SoundFootSteps(Playback run);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnContactEnter(Collider& other) override;
  void OnFootStepEvent(const std::string& event);

  Routine CoWaitAndJumpPossible();
  Routine CoJumpAction();

  void DestroyColliderAndPunchAnimation(Node& other);
  Routine CoActionAndDestroyEnemy(Ref<Node> enemy);
  static Routine CoAnimationAndDestroyObstacle(Ref<Node> obstacle);

  Ref<SkeletonAnimation> Figure() const { return GetNode().Get<SkeletonAnimation>(); }

  Ref<Node> _parentTransform;    // it quakes when he lands
  bool _isJumpPossible = false;  // not while he makes his entrance
  bool _isJumped = false;
  bool _isDown = false;  // the second half of a jump
};
