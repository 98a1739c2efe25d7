#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A picture stretched over the element's rectangle, which is the picture's own until a size is set.
// Without a picture it is a plain rectangle of its colour.
class Image final : public Widget {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(DrawList& list) override;

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

  SpritePtr sprite;
  FillMethod fillMethod = FillMethod::None;

  // A fill grows from the left, from the bottom or clockwise; reversed, from the right, from the
  // top or counter-clockwise.
  bool fillReversed = false;

 private:
  void DrawRadial(DrawList& list, const Sprite& picture, const Affine& transform) const;

  float _fillAmount = 1;
};
