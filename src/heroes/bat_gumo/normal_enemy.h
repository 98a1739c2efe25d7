#pragma once

#include "engine/prelude.h"

// A friend in the throwing game, who is told by the name that its node starts with. It ducks away,
// or pops up and wanders along the roof until a star hits it.
class NormalEnemy final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  enum class EAnimation { RightMove = 1, LeftMove, RightCry, LeftCry };
  enum class EMove { None, Left, LeftJump, Right, RightJump, Size };

  void OnStart() override;
  void OnContactEnter(Collider& other) override;
  Routine CoEnemyApearAction();
  Routine CoMoveAction();
  void ChooseMove();
  Routine CoLeaveCrying();
  Routine CoReCreateEnemy();

  bool IsMovingLeft() const { return _currentMoveState == EMove::Left || _currentMoveState == EMove::LeftJump; }

  Ref<SkeletonAnimation> _gumoAnimation;

  std::string _enemyName;
  EMove _currentMoveState = EMove::None;
  float _moveDistance = 60;  // to one side at first, then from side to side
};
