#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

// Draws a picture as one quad over its trimmed rectangle, clear cells and all.
class WholePicture final : public Renderer {
 public:
  Rect Bounds() const override { return sprite->Bounds(); }
  void Draw(DrawList& list) override {
    const Rect quad = sprite->Quad();
    const std::array corners{quad.min, Vec2(quad.max.x, quad.min.y), quad.max, Vec2(quad.min.x, quad.max.y)};
    list.DrawPart(*sprite, GetNode().WorldTransform(), color, corners);
  }

  SpritePtr sprite;
};
