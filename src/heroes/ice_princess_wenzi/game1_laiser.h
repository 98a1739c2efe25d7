#pragma once

#include "engine/prelude.h"
#include "heroes/shared/slot_occupancy.h"

// On the beam: shrinks the fires that it touches, and turns each into a snowman.
class IcePrincessWenzi_Game1_Laiser final : public Component {
 public:
  static constexpr float MIN_FIRE_SCALE = 0.35f;
  static constexpr int SNOWMAN_LENGTH = 5;

  // A fire's siblings.
  static constexpr int FIRE_CHILD = 1;     // the thing that burns
  static constexpr int NO_FIRE_CHILD = 2;  // the same under snow
  static constexpr int EFFECT_CHILD = 3;

  void Describe(Fields& fields) override;

  int FiresOut() const { return _currentSuccessCnt; }

 private:
  void OnContactStay(Collider& other) override;
  Routine CoLaiserEffectOn(Ref<Node> fire);
  void PutOut(Node& fire);
  Routine CoSnowManAction(Ref<Node> snowMan);

  Ref<Node> _snowManparentTransform;
  Event<> _completeGameEvent;    // the last fire is out
  Event<> _completeActionEvent;  // any other is
  Ref<SkeletonAnimation> _laiserEffectSkeletonAnimation;
  SlotOccupancy<SNOWMAN_LENGTH> _isSnowManMake;
  int _currentSuccessCnt = 0;
  bool _isLaiserEffect = false;
};
