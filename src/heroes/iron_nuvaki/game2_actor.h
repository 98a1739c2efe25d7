#pragma once

#include "engine/prelude.h"

// Robo Nuvaki in the tower: he rises into view, and tells the game what touches him.
class IronNuvaki_Game2_Actor final : public Component {
 public:
  enum class EAnimation { Idle = 1, Fly, PowerFly, Attack, Down, Happy };

  void Describe(Fields& fields) override;

 private:
  void OnStart() override { StartRoutine(&IronNuvaki_Game2_Actor::CoMoveAction); }
  void OnContactEnter(Collider& other) override;
  Routine CoMoveAction();

  Event<> _enemyCrashEvent, _enemyBulletCrashEvent, _superItemGetEvent;
};
