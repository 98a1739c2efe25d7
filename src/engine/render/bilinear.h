#pragma once

#include <cstdint>

#include "engine/render/lanes.h"

// Bilinear sampling of premultiplied pictures, two pixels at a time. For the raster's own use.
namespace raster::LANES_BODY {

// Where a pixel reads a picture: the rows of texels below and above it, the columns left and right of it, and
// the weights of the right column and the upper row, in 256ths.
struct Footprint {
  const std::uint32_t *low, *high;
  int first, second;
  std::uint32_t across, up;
};

// The four texels of each of two footprints: the lower row's, then the upper's, each as the left texel of
// both footprints, then the right.
struct Texels {
  Lanes lows, highs;

  // Where each right column is the one after the left.
  [[gnu::always_inline]] static Texels Adjacent(const Footprint& a, const Footprint& b) {
    return {Lanes::Interleave(Lanes::LoadTwo(a.low + a.first), Lanes::LoadTwo(b.low + b.first)),
            Lanes::Interleave(Lanes::LoadTwo(a.high + a.first), Lanes::LoadTwo(b.high + b.first))};
  }
  // Anywhere, the columns clamped to the picture as they may be.
  [[gnu::always_inline]] static Texels Apart(const Footprint& a, const Footprint& b) {
    return {Lanes::Pixels(a.low[a.first], b.low[b.first], a.low[a.second], b.low[b.second]),
            Lanes::Pixels(a.high[a.first], b.high[b.first], a.high[a.second], b.high[b.second])};
  }
};

// From `a` towards `b`, 16 bits a channel, rounded: (a * rest + b * weight + 128) / 256, rest + weight = 256.
[[gnu::always_inline]] inline Lanes Lerp(Lanes a, Lanes b, Lanes rest, Lanes weight) {
  return (a * rest + b * weight + Lanes::Even(128)).ShiftRight<8>();
}

// The picture between the four texels nearest to each of two pixels, 16 bits a channel: across first, then
// up, each rounded, as shaders sample. The weights of the second column and row of each, as Lanes::Channels
// gives them.
[[gnu::always_inline]] inline Lanes Bilinear(const Texels& texels, Lanes across, Lanes up) {
  const Lanes acrossRest = Lanes::Even(256) - across;
  const Lanes lower = Lerp(texels.lows.WidenLow(), texels.lows.WidenHigh(), acrossRest, across);
  const Lanes upper = Lerp(texels.highs.WidenLow(), texels.highs.WidenHigh(), acrossRest, across);
  return Lerp(lower, upper, Lanes::Even(256) - up, up);
}
// With the weights of their footprints.
[[gnu::always_inline]] inline Lanes Bilinear(const Texels& texels, const Footprint& a, const Footprint& b) {
  return Bilinear(texels, Lanes::Channels(static_cast<std::uint16_t>(a.across), static_cast<std::uint16_t>(b.across)),
                  Lanes::Channels(static_cast<std::uint16_t>(a.up), static_cast<std::uint16_t>(b.up)));
}

}  // namespace raster::LANES_BODY
