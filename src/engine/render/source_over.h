#pragma once

#include <cstdint>

#include "engine/render/lanes.h"

// Premultiplied source-over, as drivers blend. For the raster's own use.
namespace raster::LANES_BODY {

// Two colours of 16 bits a channel over two pixels of the same: each pixel times 255 less its colour's alpha,
// over 255 as (p + p / 256 + 128) / 256, plus the colour. Narrowing holds the sum at 255.
[[gnu::always_inline]] inline Lanes SourceOver(Lanes colors, Lanes pixels) {
  Lanes under = pixels * (Lanes::Even(255) - colors.Alphas());
  under = (under + under.ShiftRight<8>() + Lanes::Even(128)).ShiftRight<8>();
  return colors + under;
}

// Four premultiplied colours over four pixels, 8 bits a channel.
[[gnu::always_inline]] inline Lanes SourceOverFour(Lanes colors, Lanes pixels) {
  return Lanes::Narrow(SourceOver(colors.WidenLow(), pixels.WidenLow()),
                       SourceOver(colors.WidenHigh(), pixels.WidenHigh()));
}

// One premultiplied colour over one pixel.
inline std::uint32_t SourceOver(std::uint32_t color, std::uint32_t pixel) {
  const Lanes sum = SourceOver(Lanes::Pixels(color).WidenLow(), Lanes::Pixels(pixel).WidenLow());
  return static_cast<std::uint32_t>(Lanes::Narrow(sum, sum).FirstTwo());
}

}  // namespace raster::LANES_BODY
