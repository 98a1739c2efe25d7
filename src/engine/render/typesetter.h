#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/render/texture.h"

enum class TextAlign { Left, Center, Right };

// Text and how to set it. Lengths are pixels.
struct TextBlock {
  std::string text;
  float fontSize = 0;
  Vec2 room{};
  TextAlign align = TextAlign::Center;
  Color color;            // of all that no <color> tag covers
  float minFontSize = 0;  // when set, a text that cannot fit at this size is cut short, with an ellipsis

  bool operator==(const TextBlock&) const = default;
};

// Opens the typeface ahead of the first text. Throws when it cannot be read.
void OpenTypeface();

// Wraps the text, shrinks it until it fits its room, and paints it on a texture just large enough.
// Null when there is nothing to see. Without a smallest size, a text that does not fit even at a
// few pixels is painted larger than its room.
TexturePtr Typeset(const TextBlock& block);
