#pragma once

#include "heroes/shared/mini_game.h"

// The boat ride down the jungle river. The boat, SherlockGumo_Game2_Actor, plays and ends it.
class SherlockGumo_Game2 final : public MiniGame {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  Routine CoGameLoop();

  Ref<Node> _waveEffectParentTransform;  // each child has a LoopImageAction
};
