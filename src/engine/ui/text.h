#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/render/typesetter.h"
#include "engine/ui/widget.h"

// Korean and Latin text, wrapped to the element's rectangle and shrunk until it fits. It
// understands line breaks and <color=#rrggbb>...</color>.
class Text final : public Widget {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  std::string text;
  float fontSize = 32;
  float minFontSize = 0;  // it shrinks no further, and is cut short instead; 0 shrinks as far as it must
  TextAlign align = TextAlign::Center;

 private:
  TextBlock _drawn;
  SpritePtr _picture;  // of `_drawn`
};
