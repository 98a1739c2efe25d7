#pragma once

#include "engine/prelude.h"
#include "toolkit/effects/particles.h"

// A moth that patrols under the bridge. After each catch it comes back a little smaller, until the
// fifth. Its node's name tells its state.
class SpiderWenzi_Enemy final : public Component {
 public:
  enum class EEnemyState { Catched, Revive };

  static constexpr float MOVE_DISTANCE = 190;
  static constexpr int COMPLETE_CATCHED_CNT = 5;

  void Describe(Fields& fields) override;

  bool IsCaught() const { return GetNode().Name() == EnumName(EEnemyState::Catched); }

 private:
  enum class EAction { Normal, Rotate, Jump, Size };
  enum class ELocation { RightToLeft = -1, LeftToRight = 1 };
  enum class EAnimation { Fly = 1, Caught };

  void OnStart() override;
  void OnContactEnter(Collider& other) override;

  Routine CoFirstMoveAction();
  void EnemyMoveAction();
  void EnemyChoiceAction(ELocation location);
  Routine CoEnemyHitAction(Ref<Node> web);
  void SetState(EEnemyState state) { GetNode().SetName(std::string(EnumName(state))); }
  float LegTime() const { return _actionTime * GetNode().Scale().x; }

  ELocation _location = ELocation::LeftToRight;  // the way that it sets off
  float _actionTime = 0;                         // of one leg, at scale 1
  Ref<Particles> _successParticle;

  TweenHandle _enemyMoveActionSeq;
  float _patrolHeight = 0;
  float _currentScale = 1.1f;
  int _catchedCnt = 0;
};
