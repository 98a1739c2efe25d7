#pragma once

#include "heroes/shared/laser_duel/duel_actor.h"

// Robo Nuvaki in the duel. He moves up and down only, and fires two shots at a time. A hit stops him
// for a moment, unless a super item shields him; in the fever he fires the beam and nothing hits him.
class IronNuvaki_Game3_Actor final : public DuelActor {
 public:
  enum class EAnimation { Fly = 1, Attack, LaiserReady, LaiserPlay, Happy };

  IronNuvaki_Game3_Actor() : DuelActor(LAISER_COLLIDER) {}
  void Describe(Fields& fields) override;

  void FeverModeCallBack();
  void FeverModeFinishCallBack();
  void EndGameCallBack();

 private:
  static constexpr int SHIELD_CHILD = 1;  // also shows a hit
  static constexpr int SUPER_ITEM_CHILD = 2;
  static constexpr int LAISER_COLLIDER = 3;

  void OnStart() override { StartRoutine(&IronNuvaki_Game3_Actor::CoGameLoop); }
  void OnContactEnter(Collider& other) override;
  Routine CoGameLoop();
  Routine CoNuvakiAttackAction();
  Routine CoNuvakiLaiserAction();

  void TakeShot(Node& shot);
  Routine CoHitAction();
  void StopFighting();

  Routine CoSuperItemAction();
  Routine CoSuperItemShield();

  Event<> _feverModeEvent;  // a hit on him has filled the fever gauge
  bool _isSuperItemMode = false;
};
