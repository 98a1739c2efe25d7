#pragma once

#include "engine/base/math.h"

class Sprite;

// What a renderer draws into. Later calls cover earlier ones.
class DrawList {
 public:
  // Draws the sprite with its pivot at the transform's origin, in world space.
  void Draw(const Sprite& sprite, const Affine& transform, Color tint);
};
