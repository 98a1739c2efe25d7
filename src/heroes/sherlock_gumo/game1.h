#pragma once

#include "heroes/shared/mini_game.h"

// Gumo and Blimo piece the torn treasure map together on the sticker board.
class SherlockGumo_Game1 final : public MiniGame {
 public:
  void Describe(Fields& fields) override;

  // For the board's events: a piece is in place, and the map is whole.
  void SuccessCallBack();
  void CompleteGameCallBack();

 private:
  enum class EAnimation { Idle = 1, Cheer };

  void OnStart() override;
  Routine CoGameLoop();
  Routine CoCompleteGame();

  Ref<Node> _stickerObjs;
  Ref<SkeletonAnimation> _gumoSkeletonAnimation, _blimoSkeletonAnimation, _completeGameEffectAnimation;
};
