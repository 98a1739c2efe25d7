#include <algorithm>

#include "engine/render/raster.h"
#include "engine/render/spans.h"
#include "engine/render/triangle.h"

using namespace raster;

// Imprints: pictures drawn once onto clear pixels of their own, then put back where they were drawn.

PixelRect Raster::BoxOf(std::span<const DrawList::Vertex> triangles) const {
  Vec2 low(FARTHEST), high(-FARTHEST);
  for (const DrawList::Vertex& corner : triangles) {
    const Vec2 at = InPixels(corner.position, _size);
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  // A pixel is covered when its centre is, and corners are placed to a 256th of a pixel.
  const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(low)) - 1, glm::ivec2(0), _size);
  const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil(high)) + 1, from, _size);
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// An unblended picture puts an opaque pixel wherever it covers, and a blended one what it would put over
// clear pixels.
void Raster::Take(std::span<const DrawList::Vertex> triangles, const Image& image, Imprint& imprint, int first,
                  int end) const {
  const PixelRect& box = imprint.box;
  DrawOn({imprint.colors.data(), box.width, {box.x, box.y}}, triangles, image, {box.x, first, box.width, end - first},
         imprint.blended, {});
}

void Raster::Put(const Imprint& imprint, PixelRect scissor, MaskTest masks) {
  const PixelRect& box = imprint.box;
  const int left = std::max(scissor.x, box.x), right = std::min(scissor.x + scissor.width, box.x + box.width);
  const int bottom = std::max(scissor.y, box.y), top = std::min(scissor.y + scissor.height, box.y + box.height);
  if (left >= right) return;
  for (int y = bottom; y < top; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * _size.x + left;
    _spans->put(&_pixels[at], &imprint.colors[static_cast<std::size_t>(y - box.y) * box.width + (left - box.x)],
                masks.layers ? &_masks[at] : nullptr, masks, right - left, imprint.blended);
  }
}
