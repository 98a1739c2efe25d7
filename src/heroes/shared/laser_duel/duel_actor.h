#pragma once

#include "heroes/shared/laser_beam.h"
#include "heroes/shared/laser_duel/duel_fighter.h"
#include "toolkit/gesture/user_input_gesture_action.h"

// The hero of a laser duel, who is dragged by the child and fires to the right by itself. Its node
// also has the drag gesture, and the beam as a child, at x scale 0 while it is not in use.
// Shots and beam are tagged ActorAttack, and only the shots have "Normal" in their names.
class DuelActor : public DuelFighter {
 public:
  static constexpr float SHOT_FLIGHT_TIME = 0.75f;

  Ref<UserInputGestureAction> Drag() const { return GetNode().Get<UserInputGestureAction>(); }
  bool IsBeamOut() const { return Beam().IsOut(); }
  void CutBeam() { Beam().Cut(); }

 protected:
  explicit DuelActor(int beamChild) : _beamChild(beamChild) {}

  Ref<Node> FireShot(Vec2 offset, float scale = 1);
  void ExtendBeam() { Beam().Extend(BEAM_SLIDE_TIME); }
  void RetractBeam() { Beam().Retract(BEAM_SLIDE_TIME); }

 private:
  static constexpr float BEAM_SLIDE_TIME = 0.25f;

  LaserBeam Beam() const { return LaserBeam(GetNode().Child(_beamChild)); }

  int _beamChild;
};
