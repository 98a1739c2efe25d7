#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

// Shows a picture at its node.
class SpriteRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(DrawList& list) override;

  SpritePtr sprite;
  bool flipX = false;
};
