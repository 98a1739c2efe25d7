#pragma once

#include "engine/prelude.h"

// The tutorial hand. It gives its demonstration each time it is switched on.
class Guide final : public Component {
 public:
  enum class EGuideType {
    Press,  // holds the touch lock until it completes: after 4 s, or once the child has held for 0.75 s
    Tap,    // holds the touch lock for a moment, then taps until it is switched off
    Swipe,  // once, to the right
  };

  void Describe(Fields& fields) override;

  // Call it after switching the guide on, which puts the hand at _imagePos.
  void SetGuidePosition(Vec2 position) { _imageObject->SetPosition(position); }

  Event<> _completeEvent, _progressingEvent;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void HoldTouchLock(bool isHeld);
  Routine CoActionStart();
  Routine CoShowPress();
  Routine CoShowTap();
  Routine CoShowSwipe();
  Routine CoTouchPressTimer();
  void FinishPress();

  Ref<Node> _imageObject;
  EGuideType _type = EGuideType::Press;
  Vec2 _imagePos{};
  bool _holdsLock = false;
};
