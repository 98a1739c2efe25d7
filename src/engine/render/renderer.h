#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class DrawList;

enum class MaskMode { None, Inside, Outside };

// Masks come in layers that do not disturb each other. Scene data uses layer 0 unless it says otherwise.
inline constexpr int MASK_LAYERS = 8;

// The base of all that is drawn: sprites, skeletons and interface elements.
class Renderer : public Component {
 public:
  void Describe(Fields& fields) override;  // color, alpha, order, mask, maskLayer

  // Its extent in the node's space.
  virtual Rect Bounds() const = 0;
  virtual void Draw(DrawList& list) = 0;

  // Shows it only inside, or only outside, the masks of a layer. Each layer's mode must be met.
  void SetMask(MaskMode mode, int layer = 0) { _masks.at(layer) = mode; }
  MaskMode Mask(int layer = 0) const { return _masks.at(layer); }

  Color color = WHITE;

  // Higher is in front; equals draw in scene order. Interface elements take their Canvas's instead.
  int order = 0;

 private:
  std::array<MaskMode, MASK_LAYERS> _masks{};
};
