#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class DrawList;

enum class MaskMode { None, Inside, Outside };

// Masks come in layers that do not disturb each other. Scene data uses layer 0 unless it says otherwise.
inline constexpr int MASK_LAYERS = 8;

// A bit for each layer: those that matter, and of them those that a pixel must be inside.
struct MaskTest {
  std::uint8_t layers = 0, inside = 0;

  bool operator==(const MaskTest&) const = default;
};

// Throws when there is no such layer.
std::uint8_t MaskBit(int layer);

// The base of all that is drawn: sprites, skeletons and interface elements.
class Renderer : public Component {
 public:
  void Describe(Fields& fields) override;  // color, alpha, order, mask, maskLayer

  // Its extent in the node's space.
  virtual Rect Bounds() const = 0;
  virtual void Draw(DrawList& list) = 0;

  // Shows it only inside, or only outside, the masks of a layer. Each layer's mode must be met.
  void SetMask(MaskMode mode, int layer = 0);
  MaskMode Mask(int layer = 0) const;
  MaskTest Masks() const;

  // Its place among the sorting orders, and the part of the screen that it is confined to.
  virtual int SortingOrder() const { return order; }
  virtual std::optional<Rect> Clip() const { return std::nullopt; }

  Color color = WHITE;

  // Higher is in front; equals draw in scene order. Interface elements take their Canvas's instead.
  int order = 0;

 private:
  // The layer that scene data sets, and all the others.
  MaskMode _mask = MaskMode::None;
  int _maskLayer = 0;
  MaskTest _otherMasks;
};
