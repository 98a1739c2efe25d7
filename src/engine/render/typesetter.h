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
  Color color;  // of all that no <color> tag covers

  bool operator==(const TextBlock&) const = default;
};

// Wraps the text, shrinks it until it fits its room, and paints it on a texture just large enough.
// Null when there is nothing to see.
TexturePtr Typeset(const TextBlock& block);
