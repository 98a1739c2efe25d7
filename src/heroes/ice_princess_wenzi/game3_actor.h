#pragma once

#include "heroes/ice_princess_wenzi/ice_beam.h"

// Wenzi against the giant: the beam grows out of the wand.
class IcePrincessWenzi_Game3_Actor final : public IceBeam {
 public:
  static constexpr float LAISER_WIDTH = 358.6f;

  IcePrincessWenzi_Game3_Actor() : IceBeam({85, -5, 40, LAISER_WIDTH, "narr_iceprincesswenzi_game3_08_01~02"}) {}

 private:
  void OnStart() override;
  void OnArmed() override;
  void OnHeld() override;
  void OnReleased() override;
};
