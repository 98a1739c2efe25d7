/*
 * Draws a node's sprite, mirrored about its pivot if asked, and gives the matching bounds; without
 * a sprite it draws nothing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("sprite", sprite);
  fields.Optional("flipX", flipX);
}

Rect SpriteRenderer::Bounds() const {
  if (!sprite) return {};
  const Rect bounds = sprite->Bounds();
  // Mirroring swaps the sides: -2 to 5 becomes -5 to 2.
  return flipX ? Rect{{-bounds.max.x, bounds.min.y}, {-bounds.min.x, bounds.max.y}} : bounds;
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  Affine transform = GetNode().WorldTransform();
  if (flipX) transform.xAxis = -transform.xAxis;
  list.Draw(*sprite, transform, color);
}
