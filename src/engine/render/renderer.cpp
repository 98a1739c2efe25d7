/*
 * Keeps a renderer's masks in two places, the one layer that scene data names and a bit set for
 * the others, and joins them in Masks whenever they are asked for.
 */
#include "engine/render/renderer.h"

#include "engine/scene/fields.h"

namespace {

MaskTest With(MaskTest test, MaskMode mode, int layer) {
  const std::uint8_t bit = MaskBit(layer);
  // Inside on layer 2 sets bit 4 in both fields; Outside sets it in `layers` alone; None clears it
  // in both.
  test.layers = mode == MaskMode::None ? test.layers & ~bit : test.layers | bit;
  test.inside = mode == MaskMode::Inside ? test.inside | bit : test.inside & ~bit;
  return test;
}

}  // namespace

std::uint8_t MaskBit(int layer) {
  if (layer < 0 || layer >= MASK_LAYERS) throw EngineError(fmt::format("there is no mask layer {}", layer));
  return 1 << layer;
}

void Renderer::Describe(Fields& fields) {
  fields.Optional("color", color);
  fields.Optional("alpha", color.a);
  fields.Optional("order", order);
  fields.Optional("mask", _mask);
  fields.Optional("maskLayer", _maskLayer);
}

void Renderer::SetMask(MaskMode mode, int layer) {
  if (layer == _maskLayer) {
    _mask = mode;
  } else {
    _otherMasks = With(_otherMasks, mode, layer);
  }
}

MaskMode Renderer::Mask(int layer) const {
  const MaskTest test = Masks();
  if (!(test.layers & MaskBit(layer))) return MaskMode::None;
  return test.inside & MaskBit(layer) ? MaskMode::Inside : MaskMode::Outside;
}

// The named layer is applied last, so it overrides any bit left for it among the others.
MaskTest Renderer::Masks() const { return With(_otherMasks, _mask, _maskLayer); }
