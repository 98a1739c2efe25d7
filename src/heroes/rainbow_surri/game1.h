#pragma once

#include "heroes/shared/mini_game.h"
#include "heroes/shared/slot_occupancy.h"

// The ghosts that ate the rainbow hide in a house and peep out of its windows, as do two friends.
// Surri strikes wherever the child taps. Twenty ghosts fill the gauge.
class RainbowSurri_Game1 final : public MiniGame {
 public:
  enum class ELevel { Eazy, Normal, Hard, Final };

  static constexpr int WINDOW_COUNT = 8;
  static constexpr int FRIEND_COUNT = 2;

  void Describe(Fields& fields) override;

  static void SetWindowOpen(Ref<Node> window, bool isOpen);

  // Shared with the windows' occupants
  static inline Ref<Particles> fail2Particle, fail3Particle;  // for a friend, for a ghost
  static inline float currentGauge = 0;
  static inline Ref<Image> gaugeBar;
  static inline SlotOccupancy<FRIEND_COUNT> _isETCCharacter;
  static inline SlotOccupancy<WINDOW_COUNT> isExist;
  static inline ELevel _currentLevel = ELevel::Eazy;

 private:
  enum EWindowState { Closed, Openned };  // a window's children
  enum class EShakeWindow { LeftAndRight, UpAndDown, Size };
  enum class ESurriAnimation { None, Idle, Attack, Happy = 4 };

  static void Initialized();
  void OnStart() override;
  void OnUpdate() override;
  Routine CoGameLoop();
  void CheckLevel();
  Routine CoCompleteGame();

  Routine CoCharacterFactory();
  Routine CoWindowAction(int windowNum);

  void CollectAreaTap();
  Routine CoBloomShot();

  Ref<SkeletonAnimation> _surriSkeletonAnimation;  // with the collider of her strike
  Ref<SkeletonAnimation> _flySurriSkeletonAnimation;
  Ref<Particles> _fullParticle, _full2Particle;
  Ref<Node> _windowParentTransform;
  Vec2 _addBloomPos{-100, 90};  // from the touch to Surri
  Vec2 _surriIdlePos{182, 155};
  bool _isCompleteGame = false;
};
