#pragma once

#include "heroes/ice_princess_wenzi/ice_beam.h"

// Wenzi against the fires: the beam is there at once.
class IcePrincessWenzi_Game1_Actor final : public IceBeam {
 public:
  static constexpr float LAISER_WIDTH = 532;

  IcePrincessWenzi_Game1_Actor() : IceBeam({79.5f, -35, 65, LAISER_WIDTH, "narr_iceprincesswenzi_game1_05"}) {}

 private:
  void OnArmed() override;
  void OnHeld() override;
  void OnReleased() override;
};
