#pragma once

#include <array>

#include "heroes/shared/mini_game.h"
#include "heroes/shared/slot_occupancy.h"
#include "toolkit/objects/object_pooling.h"

// Night Gumo stands among three buildings and throws a toy star (Shuriken) wherever the child taps.
// Friends (NormalEnemy) and the prankster (JokerBlimo) pop up behind the roofs; his defeat ends the game.
class BatMan_Game3 final : public MiniGame {
 public:
  enum class EGumoAnimation {
    Arrive,
    RightIdle,
    LeftIdle,
    RightThrow,
    LeftThrow,
    RightHit,
    LeftHit,
    RightHappy,
    LeftHappy,
  };
  enum EEnemy { Nuvaki, Surri, Tavo, Joker, Size = 8 };  // draws from Joker up to Size all mean him

  static constexpr int BUILDING_COUNT = 3;
  static constexpr int ENEMY_COUNT = 4;
  using Buildings = SlotOccupancy<BUILDING_COUNT>;

  // The spawner takes these, and those who leave free them.
  static inline Buildings isBuildingExist;
  static inline SlotOccupancy<ENEMY_COUNT> isEnemyExist;

  void Describe(Fields& fields) override;

  // The prankster's events
  void GumoBlinkAnimation() { StartRoutine(&BatMan_Game3::CoGumoBlinkAnimation); }
  void CompleteGame();

 private:
  enum class ECarAnimation { Arrive = 1, Turn = 2, Park = 4 };

  void OnStart() override;
  void OnUpdate() override;
  static void Initialized();
  Routine CoGameLoop();
  void ThrowShuriken();
  Routine CoMakeEnemey();
  Ref<Node> PlaceEnemy(int kind, int building);
  Routine CoGumoBlinkAnimation();
  Routine CoCompleteGame();

  Ref<SkeletonAnimation> _gumoAnimation, _carAnimation;
  Ref<Node> _shurikenParentTransform;            // with an ObjectPooling
  Ref<Node> _stickerBeforeParentBoneTransform;   // holds the stickers, on the car of the earlier games
  Ref<Node> _stickerCurrentParentBoneTransform;  // takes that holder onto this game's car
  Ref<Node> _stickerMaskTransform;
  std::array<Ref<Node>, ENEMY_COUNT> _enemys;  // the friends are copied, the prankster is reused
  Ref<Node> _buildingParentTransform;
  Ref<Particles> _fullParticle, _fullParticle2;
};
