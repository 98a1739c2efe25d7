#pragma once

#include "core/constants.h"
#include "core/layout.h"
#include "core/sound_cues.h"
#include "core/touch.h"
#include "engine/prelude.h"
#include "heroes/shared/game_finish.h"
#include "heroes/shared/reminder.h"
#include "toolkit/effects/particles.h"

// The host of one mini-game. It begins in its OnStart, when its node is switched on, and ends once:
// by EndGame if it is a hero's first or last game, else by HandOver.
class MiniGame : public Component {
 public:
  // Lists _soundController and _clickParticle; a game without the latter shows no tap particle.
  void Describe(Fields& fields) override;

 protected:
  // Answers each touch that counts with the tap particle.
  void OnUpdate() override;
  void ShowTapParticle();

  // For a game that is lifted above a banner as a whole, its particle included.
  void ShowLiftedTapParticle();

  void EndGame() { ::EndGame(_soundController); }
  void HandOver(Ref<Node> nextGame) { StartRoutine(CoHandOver(_soundController, GetNode(), nextGame)); }

  Ref<SoundController> _soundController;
  Ref<Particles> _clickParticle;
};
