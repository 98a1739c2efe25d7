/*
 * Typesets the text into a picture at the screen's pixel density and keeps it until something that
 * shapes it changes.
 */
#include "engine/ui/text.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

void Text::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields.Optional("text", text);
  fields.Optional("fontSize", fontSize);
  fields.Optional("minFontSize", minFontSize);
  fields.Optional("align", align);
}

void Text::Draw(DrawList& list) {
  const float density = list.PixelsPerUnit();
  // Alpha stays out of the block and is applied when drawing, so a fade does not typeset again.
  TextBlock block{text, fontSize * density, Size() * density, align, color.WithAlpha(1), minFontSize * density};
  if (block != _drawn) {
    _drawn = std::move(block);
    const TexturePtr texture = Typeset(_drawn);
    _picture = texture ? Sprite::FromTexture(texture) : nullptr;
  }
  if (!_picture) return;

  // Half the room beside the picture: 120 wide in 200 leaves 40, so left alignment shifts it by
  // -40.
  const float slack = (Size().x - _picture->Size().x / density) / 2;
  const float x = align == TextAlign::Left ? -slack : align == TextAlign::Right ? slack : 0;
  Affine transform = GetNode().WorldTransform() * Affine::From({x, 0}, 0, Vec2(1 / density));
  transform.origin = list.SnapToPixel(transform.origin);
  list.Draw(*_picture, transform, WHITE.WithAlpha(color.a));
}
