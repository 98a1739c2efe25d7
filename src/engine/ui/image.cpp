/*
 * Draws a sprite, or a blank one in its place, stretched to the element's size and cut down to the
 * filled part. Straight fills cut the picture's outline once along a moving front; radial fills
 * cut it by half-planes through the centre. What remains goes to the draw list as a convex
 * outline.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace {

using Outline = std::vector<Vec2>;

Outline OutlineOf(Rect rect) { return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}}; }

// What is left of a convex outline on the side of a line through `point` that `inward` points to.
Outline Cut(const Outline& outline, Vec2 point, Vec2 inward) {
  Outline kept;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
    // Depth is positive on the kept side. From 3 to -1 the edge crosses at 3 / (3 + 1), three
    // quarters of the way. A corner right on the line has depth 0, so it is kept once and adds no
    // crossing.
    const float fromDepth = glm::dot(from - point, inward), toDepth = glm::dot(to - point, inward);
    if (fromDepth >= 0) kept.push_back(from);
    if (fromDepth * toDepth < 0) kept.push_back(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

}  // namespace

void Image::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields.Optional("sprite", sprite);
  fields.Optional("fillMethod", fillMethod);
  fields.Optional("fillReversed", fillReversed);
  fields.Optional("fillAmount", _fillAmount);
}

Rect Image::Bounds() const {
  if (!sprite) return Widget::Bounds();
  if (!_size) return sprite->Bounds();
  // The pivot keeps its relative place: 20 of 100 becomes 40 when the width is set to 200, so x
  // runs from -40 to 160.
  const Vec2 pivot = sprite->Pivot() / sprite->Size() * *_size;
  return {-pivot, *_size - pivot};
}

void Image::Draw(DrawList& list) {
  const Sprite& picture = sprite ? *sprite : Sprite::Blank();
  const Affine transform = GetNode().WorldTransform() * Affine::From({0, 0}, 0, Size() / picture.Size());
  if (fillMethod == FillMethod::None || _fillAmount >= 1) return list.Draw(picture, transform, color);
  // Describe fills _fillAmount without the clamp of SetFillAmount, so both ends are tested as
  // ranges.
  if (_fillAmount <= 0) return;
  if (fillMethod == FillMethod::Radial360) return DrawRadial(list, picture, transform);

  const Vec2 growth = (fillMethod == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1)) * (fillReversed ? -1.0f : 1.0f);
  // A quarter fill of a picture 100 wide puts the front 25 left of the centre and keeps what lies
  // to its left.
  const Vec2 front = picture.Bounds().Center() + growth * picture.Size() * (_fillAmount - 0.5f);
  list.DrawPart(picture, transform, color, Cut(OutlineOf(picture.Quad()), front, -growth));
}

// Sweeps from twelve o'clock, one half of the dial at a time.
void Image::DrawRadial(DrawList& list, const Sprite& picture, const Affine& transform) const {
  const float sense = fillReversed ? -1 : 1;
  const Vec2 center = picture.Bounds().Center();
  const Outline quad = OutlineOf(picture.Quad());
  const Vec2 firstHalf(sense, 0);
  const bool isPastHalf = _fillAmount > 0.5f;
  // A wedge wider than half a turn is not convex, so the finished half is drawn on its own.
  if (isPastHalf) list.DrawPart(picture, transform, color, Cut(quad, center, firstHalf));

  const float angle = 2 * PI * _fillAmount;
  // Square to the hand, towards the part already swept. Clockwise at 0.25 the hand points right
  // and this points up, which leaves the upper right quarter.
  const Vec2 behindHand(-sense * std::cos(angle), std::sin(angle));
  const Outline half = Cut(quad, center, isPastHalf ? -firstHalf : firstHalf);
  list.DrawPart(picture, transform, color, Cut(half, center, behindHand));
}
