#pragma once

#include <cstdint>

#include "engine/render/raster.h"
#include "engine/render/renderer.h"

namespace raster {
class Triangle;
}

// The raster's pixel code: what fills the pixels of a span, one row of a triangle, from its first pixel on.
// It is built with the processor's lanes (NATIVE_SPANS) and with plain integers (SCALAR_SPANS), which give the
// same pixels. For the raster's own use.
struct SpanFunctions {
  // Pixels `from` to `to` of row `y`: the picture times the triangle's tint, over what is there (blended) or in
  // its place, where the masks that are kept for those pixels pass.
  void (*draw)(std::uint32_t* pixels, const std::uint8_t* kept, MaskTest masks, const raster::Triangle& triangle, int y,
               int from, int to, const Raster::Image& image, bool blended);
  // The same for a picture of one texel, `color`, and a tint that is even all over.
  void (*fill)(std::uint32_t* pixels, const std::uint8_t* kept, MaskTest masks, int count, std::uint32_t color,
               std::uint32_t tint, bool blended);
  // A row of an imprint's colours, put as drawing them would; a colour of 0 leaves its pixel alone.
  void (*put)(std::uint32_t* pixels, const std::uint32_t* colors, const std::uint8_t* kept, MaskTest masks, int count,
              bool blended);
  // Sets `layers` in the masks of pixels `from` to `to` of row `y` where the picture is at least half opaque.
  void (*mark)(std::uint8_t* masks, std::uint8_t layers, const raster::Triangle& triangle, int y, int from, int to,
               const Raster::Image& image);
};
