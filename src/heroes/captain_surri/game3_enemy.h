#pragma once

#include "heroes/shared/laser_duel/duel_enemy.h"
#include "modules/sound/sound_controller.h"

// One of Surri's five opponents, which flies in when it is switched on. Its name, "0" to "4", picks
// its voices and its missile. Once it is weakened, it lets super items loose.
class CaptainSurri_Game3_Enemy final : public DuelEnemy {
 public:
  static constexpr float ENEMY_START_POSX = 1062;
  static constexpr float SUPER_ITEM_STRENGTH = 0.65f;

  void Describe(Fields& fields) override;

 private:
  enum class EAttackArm { Left, Right, All, Size };
  enum class EEnemyAnimation { Idle = 1, Attacked, Happy, Dead };

  void OnEnable() override;

  Routine CoFireShots() override;
  Routine CoWindUp() override;
  void FireMissile() override;

  void OnShotHit(Ref<Node> shot) override;
  void OnBeamHit() override;
  void OnBeamTick() override;
  void OnBeamLeft() override;

  void DropSuperItem();
  void EnemyDead();
  Routine CoDeadAction();

  float _moveDuringTime = 0;    // of one leg of the patrol
  float _laiserDelayTime = 0;   // between shots
  float _laiserTime = 0;        // of a shot's or a missile's flight
  float _completeHitCount = 0;  // hits that empty the gauge
  int _superItemCount = 0;      // items left to drop
  Ref<SkeletonAnimation> _explosionEffect;
  Ref<SoundController> _soundController;
  Event<> _enemyDeadCallBackEvent;

  bool _isSurriSuperItem = false;  // an item is on its way
};
