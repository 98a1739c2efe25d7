#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

// The screen is the game's 16:9 viewport, measured in design units from its bottom-left corner,
// whatever the size of the window.
inline constexpr Vec2 SCREEN_SIZE{1280, 720};

// Its node's world position is the centre of the screen. What hangs under it stays put on screen.
class Camera final : public Component {
 public:
  void Describe(Fields& fields) override;

  // The scene's camera. Without one, the screen is centred on the world's origin.
  static Ref<Camera> Main();
  static Vec2 ScreenToWorld(Vec2 screen);
  static Vec2 WorldToScreen(Vec2 world);

  // The transform that WorldToScreen applies.
  static Affine View();

  Color background = BLACK;
};
