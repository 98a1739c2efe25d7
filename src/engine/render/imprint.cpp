#include <algorithm>

#include "engine/render/raster.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/render/source_over.h"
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
  const std::uint8_t wanted = masks.inside & masks.layers;
  for (int y = bottom; y < top; ++y) {
    const std::uint32_t* colors = &imprint.colors[static_cast<std::size_t>(y - box.y) * box.width + (left - box.x)];
    std::uint32_t* pixels = &_pixels[static_cast<std::size_t>(y) * _size.x + left];
    const int count = right - left;
    int x = 0;
    if (masks.layers) {
      const std::uint8_t* kept = &_masks[static_cast<std::size_t>(y) * _size.x + left];
      for (; x < count; ++x) {
        bool isPut = false;
        const std::uint32_t color = Over(colors[x], pixels[x], imprint.blended, isPut);
        if (isPut && (kept[x] & masks.layers) == wanted) pixels[x] = color;
      }
      continue;
    }
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(static_cast<int>(0xff000000));
    for (; x + 3 < count; x += 4) {
      const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colors + x));
      const __m128i clear = _mm_cmpeq_epi32(four, zero);
      if (_mm_movemask_epi8(clear) == 0xffff) continue;
      auto* target = reinterpret_cast<__m128i*>(pixels + x);
      if (!imprint.blended) {
        _mm_storeu_si128(target, _mm_or_si128(_mm_and_si128(clear, _mm_loadu_si128(target)), four));
      } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(four, opaque), opaque)) == 0xffff) {
        _mm_storeu_si128(target, four);
      } else {
        _mm_storeu_si128(target, FourOver(four, _mm_loadu_si128(target)));
      }
    }
#endif
    for (; x < count; ++x) {
      bool isPut = false;
      const std::uint32_t color = Over(colors[x], pixels[x], imprint.blended, isPut);
      if (isPut) pixels[x] = color;
    }
  }
}
