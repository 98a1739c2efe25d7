#pragma once

#include "engine/prelude.h"

// Fits a panel of the design size into the middle of the screen.
class ScalablePanel final : public Component {
 public:
  // `aspect` is the screen's shape relative to 16:9. The offset counts from the panel's own place.
  void Fit(float aspect);

  Vec2 GetMovePos() const { return _movePos; }
  Vec2 GetRectScale() const { return _rectScale; }

 private:
  void OnCreate() override;

  Vec2 _movePos{};
  Vec2 _rectScale{1, 1};
};
