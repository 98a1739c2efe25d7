#pragma once

#include <string>

#include "engine/ui/widget.h"

enum class TextAlign { Left, Center, Right };

// Korean and Latin text, wrapped to the element's rectangle and shrunk until it fits. It
// understands line breaks and <color=#rrggbb>...</color>.
class Text final : public Widget {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  std::string text;
  float fontSize = 32;
  TextAlign align = TextAlign::Center;
};
