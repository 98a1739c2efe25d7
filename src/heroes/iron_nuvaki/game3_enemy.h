#pragma once

#include "heroes/shared/laser_duel/duel_enemy.h"

// Tavo in his armoured flyer. He also keeps the fever: hits given and taken fill it, and when it is
// full he is stunned while the hero's beam is out.
class IronNuvaki_Game3_Enemy final : public DuelEnemy {
 public:
  enum class EAnimation { Idle = 1, Attack, PowerAttacked, PowerAttack, Sturn };

  static constexpr float COMPLETE_HIT_COUNT = 101;
  static constexpr float COMPLETE_FEVER_COUNT = 101;
  static constexpr float FEVER_PER_HIT = 4;
  static constexpr float FEVER_PER_SUPER_ITEM = 8;

  static inline bool isFever = false;
  static inline float currentFeverHitCount = 0;  // 1 is full

  static void AddFever(float count);
  static bool IsFeverDue() { return currentFeverHitCount >= 1 && !isFever; }

  void Describe(Fields& fields) override;

  void FeverModeCallBack();
  void FeverModeFinishCallBack();

 private:
  void OnStart() override;
  Routine CoGameLoop();

  Routine CoFireShots() override;
  Routine CoWindUp() override;
  void FireMissile() override;
  void CeaseFire();

  void OnShotHit(Ref<Node> shot) override;
  void OnBeamHit() override;
  void OnBeamTick() override;
  void GetAngry();
  void JudgeContact();
  Routine CoCompleteGame();

  Event<> _feverModeEvent, _feverModeActorEvent;
  Event<> _endGameEvent, _endGameActorEvent;
  Ref<SkeletonAnimation> _explosionEffectSkeletonAnimation;
};
