#pragma once

#include "engine/prelude.h"

// Wenzi on the tower's wall. She keeps count of the bullies that she dodges and bumps into, for the
// climb to act on. Her child 0 holds her collider.
class GotoBuildingCharacter final : public Component {
 public:
  enum class EWenziAnimation { SlowMove = 1, FastMove, Surprise };

  int EnemyPassCount() const { return _enemyPassCount; }  // in a row
  bool IsEnemyCrashed() const { return _isEnemyCrashed; }
  void SetIsEnemyCrashed(bool isCrashed) { _isEnemyCrashed = isCrashed; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnContactEnter(Collider& other) override;
  void OnFootStepEvent(const std::string& name);

  Routine CoSpiderWenziMoveAction();
  Routine CoEnemyCrashAction(Ref<Node> enemy);
  Ref<SkeletonAnimation> Figure() const { return GetNode().Get<SkeletonAnimation>(); }

  int _enemyPassCount = 0;
  bool _isEnemyCrashed = false;
};
