#pragma once

#include "engine/prelude.h"

// Wenzi's beam, her first child. A press inside the angle window arms it; it then turns and
// stretches to the finger, and stays as it is while the finger is outside the window. The touch
// lock shrinks it to nothing but does not disarm it. What it hits is the game's affair.
class IceBeam : public Component {
 public:
  struct Design {
    float aimOffset;           // the direction in which it is drawn (see IceFigures::AngleToTouch)
    float minAngle, maxAngle;  // the window, from that direction; the bounds are outside
    float width;               // its length at scale 1
    std::string_view pressVoice;
  };

  bool IsArmed() const { return isBeginTouched; }

 protected:
  explicit IceBeam(const Design& design) : _design(design) {}

  void OnStart() override;

  virtual void OnArmed() = 0;
  virtual void OnHeld() = 0;
  virtual void OnReleased() = 0;

  // Turns the beam to the finger and gives the scale at which it would reach it. Nothing outside the window.
  std::optional<float> TurnToTouch();
  void KeepCasting();
  void FadeSprites(float alpha);

  Ref<Node> _laiserParentTransform;

 private:
  void OnUpdate() override;
  std::optional<float> AngleInWindow() const;
  void Arm();
  void Disarm();

  Design _design;
  bool isBeginTouched = false;
};
