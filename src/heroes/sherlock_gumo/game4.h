#pragma once

#include "heroes/shared/mini_game.h"

// The ice cave. Each number that the child puts on its pillar makes a step, and Gumo jumps up them
// to the treasure box.
class SherlockGumo_Game4 final : public MiniGame {
 public:
  static constexpr float PILLAR_UP_HEIGHT = 41.5f;

  // Which of its keyholes the box has. It is drawn when this game starts, and the next game reads it.
  static inline int keyHoleNum = 0;

  void Describe(Fields& fields) override;

  // For the bar's event: a number is in place.
  void AttachStickerCallBack();

  int StepsTaken() const { return _currentSuccessCnt; }

 private:
  enum class EGumoAnimation { None, Walk, Scared, Idle, Jump, Happy };

  void OnStart() override;
  Routine CoGameLoop();
  void OfferNextPillar();
  Routine CoAttachStickerAction();
  Routine CoCompleteGame();

  Ref<SkeletonAnimation> _gumoSkeletonAnimation, _fullEffectSkeletonAnimation;
  Ref<SkeletonAnimation> _treasureBox;  // its children are the keyholes
  Ref<Node> _pillarParentTransform;     // the last pillar carries the box; each other's first child is its seat
  Ref<Node> _nextGame;

  int _currentSuccessCnt = 0;
};
