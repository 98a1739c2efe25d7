/*
 * Holds the frame's pixels and mask bits in two arrays of the same layout and draws triangles into
 * them row by row. ForEachRow splits triangles into runs within the scissor, and the span
 * functions chosen at construction write each run. Fill, the copies and ClearMasks do no clipping,
 * so their part must lie inside the frame.
 */
#include "engine/render/raster.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/spans.h"
#include "engine/render/triangle.h"

using namespace raster;

void Raster::Resize(glm::ivec2 size) {
  _size = size;
  _pixels.assign(static_cast<std::size_t>(size.x) * size.y, 0xff000000);
  _masks.assign(_pixels.size(), 0);
}

void Raster::Fill(PixelRect part, Color color) {
  const auto byte = [](float channel) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  };
  // Red is lowest and alpha is forced to opaque, whatever the colour's own: (1, 0.5, 0) gives
  // 0xff0080ff, as 127.5 rounds to 128.
  const std::uint32_t value = byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | 0xff000000;
  for (int y = part.y; y < part.y + part.height; ++y) {
    std::uint32_t* row = &_pixels[static_cast<std::size_t>(y) * _size.x + part.x];
    std::fill_n(row, part.width, value);
  }
}

void Raster::CopyTo(PixelRect part, std::span<std::uint32_t> pixels) const {
  for (int y = part.y; y < part.y + part.height; ++y) {
    // The other buffer is indexed as the frame is, so it must hold as many pixels, even for a
    // small part.
    const std::size_t at = static_cast<std::size_t>(y) * _size.x + part.x;
    std::copy_n(&_pixels[at], part.width, &pixels[at]);
  }
}

void Raster::CopyFrom(PixelRect part, std::span<const std::uint32_t> pixels) {
  for (int y = part.y; y < part.y + part.height; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * _size.x + part.x;
    std::copy_n(&pixels[at], part.width, &_pixels[at]);
  }
}

void Raster::ClearMasks(PixelRect part) {
  for (int y = part.y; y < part.y + part.height; ++y) {
    std::fill_n(&_masks[static_cast<std::size_t>(y) * _size.x + part.x], part.width, 0);
  }
}

void Raster::Mark(std::span<const DrawList::Vertex> triangles, const Image& image, PixelRect scissor,
                  std::uint8_t layers) {
  ForEachRow(triangles, image, _size, scissor, [&](const Triangle& triangle, int y, int from, int to) {
    _spans->mark(&_masks[static_cast<std::size_t>(y) * _size.x + from], layers, triangle, y, from, to, image);
  });
}

void Raster::Draw(std::span<const DrawList::Vertex> triangles, const Image& image, PixelRect scissor, bool blended,
                  MaskTest masks) {
  DrawOn({_pixels.data(), _size.x, {0, 0}}, triangles, image, scissor, blended, masks);
}

void Raster::DrawOn(Canvas canvas, std::span<const DrawList::Vertex> triangles, const Image& image, PixelRect scissor,
                    bool blended, MaskTest masks) const {
  const bool isSolid = image.width == 1 && image.height == 1;  // as plain panels and blinds are
  ForEachRow(triangles, image, _size, scissor, [&](const Triangle& triangle, int y, int from, int to) {
    if (blended) {
      // Clear ends of a row add nothing when blended. A picture that is not blended replaces what
      // is there, so its clear texels must be written too.
      std::tie(from, to) = triangle.Filled(y, from, to);
      if (from >= to) return;
    }
    // The origin makes room for a canvas smaller than the frame: with origin (10, 20) and stride
    // 30, pixel (12, 21) is at 30 + 2 = 32. The masks below are always indexed by the frame.
    std::uint32_t* pixels =
        &canvas.pixels[static_cast<std::size_t>(y - canvas.origin.y) * canvas.stride + (from - canvas.origin.x)];
    const std::uint8_t* kept = masks.layers ? &_masks[static_cast<std::size_t>(y) * _size.x + from] : nullptr;
    // One texel under an even tint is one colour for the whole run, so no texel needs to be looked
    // up per pixel.
    if (isSolid && triangle.IsTintEven()) {
      _spans->fill(pixels, kept, masks, to - from, image.texels[0], triangle.Tint(), blended);
    } else {
      _spans->draw(pixels, kept, masks, triangle, y, from, to, image, blended);
    }
  });
}
