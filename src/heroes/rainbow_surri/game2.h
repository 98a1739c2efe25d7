#pragma once

#include <array>
#include <vector>

#include "heroes/shared/mini_game.h"

// The colours that the ghosts let go drift through the sky as bubbles, with crows among them. This
// sends them all across; RainbowSurri_Game2_Actor catches them.
class RainbowSurri_Game2 final : public MiniGame {
 public:
  enum class ELevel { Easy, Normal, Hard, VeryHard };

  static constexpr int BUBBLE_COUNT = 3;  // colours
  static constexpr float OBJECT_MOVE_TIME = 5;

  void Describe(Fields& fields) override;

  // The bottle of that colour is full.
  void BubbleCompleteCallBack(int bubbleNum);

  ELevel Level() const { return _currentLevel; }

  // Shared with the actor
  static inline std::array<bool, BUBBLE_COUNT> isBubbleComplete{};
  static inline float currentBubbleCount = 0;

 private:
  static void Initialized();
  void OnStart() override;
  void OnUpdate() override;
  Routine CoGameLoop();
  void LevelUp(ELevel eLevel);
  void CompleteGame();

  Routine CoCloudMoveAction();
  Routine CoBubbleFactory();
  Routine CoBirdFactory();
  TweenHandle FlyAcross(Ref<Node> flyer);
  float Pace() const;

  Ref<Node> _cloudParentTransoform;
  Ref<Node> _birdParentTransoform;  // with the crows' pool
  Ref<Node> _itemParentTransform;   // a child with a pool for each colour
  Event<> _completeEvent;

  int _bubbleCompleteCount = 0;
  ELevel _currentLevel = ELevel::Easy;
  std::vector<TweenHandle> _objectTweens;  // the flights of bubbles and crows
};
