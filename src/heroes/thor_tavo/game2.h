#pragma once

#include "heroes/shared/mini_game.h"
#include "heroes/shared/slot_occupancy.h"

// Monsters, and now and then a friend, pop out of seven holes; Tavo leaps to each tap and strikes.
// When the monsters have filled the gauge he flies up, and six taps on the clouds charge one last
// blow for them all (game2_finale.cpp).
class ThorTavo_Game2 final : public MiniGame {
 public:
  enum class ELevel { Eazy, Normal, Hard, Final };

  static constexpr int HOLE_COUNT = 7;
  static constexpr int FRIEND_COUNT = 2;

  void Describe(Fields& fields) override;

  // Bound to a tap on the finale's clouds.
  void CloudTapped();

  int CloudTouchCount() const { return _cloudTouchCount; }

  // Shared with the holes' occupants, and reset when the game starts.
  static inline SlotOccupancy<HOLE_COUNT> isExist;
  static inline SlotOccupancy<FRIEND_COUNT> isETCCharacterExist;
  static inline ELevel _currentLevel = ELevel::Eazy;
  static inline float currentGauge = 0;
  static inline Ref<Image> gaugeBar;
  static inline Ref<Particles> successParticle, failParticle;

 private:
  enum class ETavoOneStepAnimation { Idle = 1, Swing };
  enum class ETavoTwoStepAnimation { Idle = 1, One, Two, Three, HammerShot, Happy };

  void OnStart() override;
  void OnUpdate() override;
  static void Initialized();
  Routine CoGameLoop();
  Routine CoMonsterFactory();
  static Ref<Node> MakeOccupant(Ref<Node> hole);
  void CollectAreaTap();
  Routine CoHammerShot();
  void JudgeLevel();

  // The finale
  void BeginFinale();
  Routine CoFinalStepInitailize();
  Routine CoMonsterScaredAction(Ref<Node> monsterTransform);
  Routine CoCloudMoveAction();
  void InviteCloudTap();
  Routine CoCloudAction();
  Routine CoLastBlow();

  Node& Tavo() const { return _tavoSkeletonAnimation->GetNode(); }

  Ref<SkeletonAnimation> _tavoSkeletonAnimation;  // child 1 is the effect of his landing
  Ref<SkeletonAnimation> _flytavoSkeletonAnimation;
  Ref<Particles> _fullParticle;
  Ref<Node> _hammerCollider;
  Ref<Node> _cloudParentTransform;  // three clouds, then the thunder
  Ref<Node> _cloudGuide;            // the hand, shown only while a tap on them counts
  Ref<Node> _holeParentTransform;   // the holes, whose only children are their occupants

  ETavoTwoStepAnimation _currentFlyTavoAnimation = ETavoTwoStepAnimation::One;
  int _cloudTouchCount = 0;
};
