#pragma once

#include <vector>

#include "engine/prelude.h"

// Runs a side-view shooting duel that is made of scene data alone: it brings in the enemies
// (ShootingGameEnemy), sends super items towards the shooter (ShootingGameActor) and times the super
// mode. It plays no sound and does not end the game. The scene binds:
//
//   the actor's _superModeEvent    to SuperModeCallBack
//   each enemy's _deadEvent        to EnemyDeadCallBack
//   _superModeActorFinishEvent     to the actor's SuperModeFinishCallBack
//   _superModeEnemyFinishEvent     to each enemy's SuperModeFinishCallBack
//
// tests/heroes/shared/shooting_duel.yaml is a whole duel.
class ShootingGameManager final : public Component {
 public:
  enum class EAppearKind {
    OneOnOne,   // each in turn, a second after the defeat of the one before
    OneOnMany,  // copies of random ones, without end
  };

  static constexpr float SUPER_ITEM_YPOS_PADDING = 150;

  void Describe(Fields& fields) override;

  void SuperModeCallBack();
  void EnemyDeadCallBack();

  Event<> _completeEvent;  // the last enemy of OneOnOne is defeated

 private:
  void OnStart() override;
  Routine CGameLoop();
  Routine CEnemyAppearSetting();
  Routine CEnemyMakeFactory();
  Routine CSuperItemFactory();
  Routine CSuperModeTimer();

  Ref<Node> _backGroundTransform;  // holds the super items
  std::vector<Ref<Node>> _enemys;  // switched off
  EAppearKind _appearKind = EAppearKind::OneOnOne;
  float _appearDelay = 1;        // between the enemies of OneOnMany
  Ref<Node> _superItem;          // switched off, and tagged SuperItem
  float _superItemMopeTime = 0;  // to cross the screen
  float _superItemMakeDelayTime = 0;
  float _superModeTime = 0;
  Ref<Node> _superModeBackgroundTransform;  // optional: a LoopImageAction of its children
  Event<> _superModeActorFinishEvent, _superModeEnemyFinishEvent;

  int _currentEnemyNum = 0;
};
