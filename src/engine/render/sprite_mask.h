#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

// Marks the opaque part of a picture as the inside of a mask layer (see Renderer::SetMask).
class SpriteMask final : public Component {
 public:
  void Describe(Fields& fields) override;

  SpritePtr sprite;
  int layer = 0;
};
