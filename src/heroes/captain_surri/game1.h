#pragma once

#include "heroes/shared/mini_game.h"
#include "heroes/shared/slot_occupancy.h"

// Aliens ride round a planet's ring, and each tap fires at the spot where the ring passes Surri.
// The ring speeds up twice; a super item on it sweeps it clear and counts for four hits.
class CaptainSurri_Game1 final : public MiniGame {
 public:
  enum class EStage { Eazy, Normal, Hard, Complete };

  static constexpr float ENEMY_MAKE_WAIT_FOR_SECOND = 2.07125f;  // a lap, shared among the slots
  static constexpr int MAX_OBJECT_COUNT = 6;
  static constexpr float FILLAMOUNT_POWER = 30;  // hits that fill the gauge

  // The attack collider's name tells whether the present shot has hit an enemy.
  static constexpr auto ATTACK_SUCCESS = "success";
  static constexpr auto ATTACK_UNKNOWN = "unknown";

  enum EHintGuide { NoHitYet = -1, FirstHitLanded, FirstHitHandled };

  // Shared with the riders, and reset when the game starts.
  static inline Ref<Image> gaugeBar;
  static inline bool isSuperItemGet = false;
  static inline Ref<Node> superItemTransform;
  static inline EHintGuide isHintGuide = NoHitYet;
  static inline SlotOccupancy<MAX_OBJECT_COUNT> isExist;
  static inline float currentHitCount = 0;  // the gauge's value, from 0 to 1

  static void CountHits(int hits, float fillTime);

  // Needs an ObjectPooling of enemies and a GameGauge on its node.
  void Describe(Fields& fields) override;

  EStage Stage() const { return _currentStage; }
  float RingSpeed() const { return _currentTimeScale; }

 private:
  enum class ESurriAnimation { Idle = 1, NormalAttack, Angry, Laiser, Happy };
  enum class EPlanetAnimation { Scared = 1, Happy };
  enum class ERingAnimation { Normal = 1, Sweep };

  void OnStart() override;
  void OnUpdate() override;
  void Initialized();
  Routine CoGameLoop();
  Routine CoStartNarration();
  void GuideProgress();
  void GuideComplete();
  void CheckStage();

  void MakeEnemy();
  void SpawnerTick();
  void MakeSuperItem();
  void SendRound(Ref<Node> rider);
  void SequenceSetTimeScale(float timeScale);
  void SetRingSpeed(float timeScale);

  Routine CoSurriAttackAction();
  Routine CoLaiserAction();
  Routine CoTakeSuperItem(Ref<Node> item);
  Routine CoCompleteGame();

  Ref<SkeletonAnimation> _surriSkeletonAnimation;  // its first child is the attack collider
  Ref<Node> _ringTransform;                        // with a skeleton; it holds only riders
  Vec2 _ringEntrance{};                            // where a rider's lap begins, behind the planet
  Ref<SkeletonAnimation> _planetSkeletonAnimation, _lightObj;
  Ref<Node> _hintGuide, _collectAreaButton, _starParentTransform;

  Ref<Node> _attackCheckCollider;
  EStage _currentStage = EStage::Eazy;
  float _currentTimeScale = 1;
  int _enemyCnt = 0;
  TweenHandle _makeEnemySequence;
  int currentObjectCount = 0;  // the slot that the spawner tries next
  bool isSuperItem = false;    // one is on the ring, or its sweep is running
};
