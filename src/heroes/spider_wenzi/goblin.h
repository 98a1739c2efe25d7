#pragma once

#include "engine/prelude.h"

// The goblin, who patrols the sky in his flying teacup. Each web that hits slows him for a second.
// At each obstacle he halts and may drop bombs, and until he has left it he is tagged SuperGoblin
// and webs bounce off. His node also carries his figure, his gauge and the pool of bombs.
class GreenGoblin final : public Component {
 public:
  // The values are the hits at which each begins, and also set his speed and his bombs.
  enum class EGameLevel { Eazy = 0, Normal = 30, Hard = 50 };

  static constexpr int FILLAMOUNT_POWER = 55;  // hits that empty the gauge

  void Describe(Fields& fields) override;

  int TotalHitCount() const { return totalHitCount; }
  EGameLevel Level() const { return _currentGameLevel; }

 private:
  enum class EGreenGoblinAnimation { Idle = 1, Hurt, BoomDown, BoomFire, Cry };

  void OnStart() override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  Routine CoGoblinWaitAndStart();
  void GoblinMoveAction();

  void TakeHit(Node& web);
  void GiveUp();
  void SpiderFail(Ref<Node> spider);
  Routine CoHitAction();
  Routine CoComebackGoblin(Ref<Node> spider);

  Routine CoBombMake();
  Routine CoBombDownAndFire();
  float Difficulty() const;

  Ref<SkeletonAnimation> Figure() const { return GetNode().Get<SkeletonAnimation>(); }

  Ref<Node> _bombParentTransform;
  bool _isLeftToRight = false;

  Ref<Image> _gaugeBar;
  float _currentTimeScale = 1;  // the slow-down
  TweenHandle _currentTween;    // the patrol's leg
  float _currentHitCount = 1;   // what is left of the gauge
  int totalHitCount = 0;
  EGameLevel _currentGameLevel = EGameLevel::Eazy;
  EGreenGoblinAnimation _currentAnimation = EGreenGoblinAnimation::Idle;  // kept by the hit reaction only
};
