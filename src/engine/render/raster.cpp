#include "engine/render/raster.h"

#include <algorithm>
#include <array>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/render/source_over.h"
#include "engine/render/triangle.h"

using namespace raster;

namespace {

// x * y / 255 rounded, as a shader multiplies colours.
std::uint32_t ScaleByte(std::uint32_t x, std::uint32_t y) {
  const std::uint32_t product = x * y + 0x80;
  return (product + (product >> 8)) >> 8;
}

// Each byte of `x` times the same byte of `y`, over 255.
std::uint32_t Modulate(std::uint32_t x, std::uint32_t y) {
  std::uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) result |= ScaleByte(x >> shift & 0xff, y >> shift & 0xff) << shift;
  return result;
}

// From `a` towards `b` by `weight` 256ths, rounded, each byte at once.
std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t rest = 256 - weight;
  const std::uint32_t rb = (((a & 0xff00ff) * rest + (b & 0xff00ff) * weight + 0x800080) >> 8) & 0xff00ff;
  const std::uint32_t ag = ((((a >> 8) & 0xff00ff) * rest + ((b >> 8) & 0xff00ff) * weight + 0x800080) >> 8) & 0xff00ff;
  return rb | ag << 8;
}

// A coordinate in texels, in 256ths, less half a texel, so that whole numbers fall between texels.
[[gnu::always_inline]] inline int Fixed(float texels) {
  const float scaled = std::clamp(texels, -FARTHEST, FARTHEST) * SUBPIXEL;
#ifdef __SSE2__
  return _mm_cvtss_si32(_mm_set_ss(scaled)) - HALF;  // to the nearest, as the processor rounds by default
#else
  return static_cast<int>(std::lrint(scaled)) - HALF;
#endif
}

struct Place {
  int first, second;  // clamped to the picture
  std::uint32_t weight;
};
[[gnu::always_inline]] inline Place PlaceIn(int fixed, int size) {
  const int first = fixed >> SUBPIXEL_BITS;
  return {std::clamp(first, 0, size - 1), std::clamp(first + 1, 0, size - 1),
          static_cast<std::uint32_t>(fixed & (SUBPIXEL - 1))};
}

// Coordinates stepped along a row in 2^-40 of a texel, rounding included, which no row is long enough to drift
// by a 256th of a texel, for pictures that need no clamping.
constexpr double STEPS_A_TEXEL = 1099511627776.0;
constexpr std::int64_t STEP_ROUNDING = std::int64_t{1} << 31;
std::int64_t Steps(double texels) {
  const double steps = texels * STEPS_A_TEXEL;
  return static_cast<std::int64_t>(steps >= 0 ? steps + 0.5 : steps - 0.5);
}
std::int64_t SteppedFrom(float row, float dx, int from) {
  return Steps(static_cast<double>(row) + static_cast<double>(dx) * from) + STEP_ROUNDING;
}
std::int64_t StepOf(float dx) { return Steps(dx); }
[[gnu::always_inline]] inline Place SteppedPlace(std::int64_t stepped) {
  const int at = static_cast<int>(stepped >> 32) - static_cast<int>(HALF);
  return {at >> SUBPIXEL_BITS, (at >> SUBPIXEL_BITS) + 1, static_cast<std::uint32_t>(at & (SUBPIXEL - 1))};
}

// The picture between its four texels nearest to a place, in 256ths of a texel less a half: horizontally
// first, then vertically, each rounded. Null where all four are clear.
struct Sampler {
  const Raster::Image& image;

  const std::uint32_t* Row(int row) const { return image.texels + static_cast<std::ptrdiff_t>(row) * image.width; }

#ifdef __SSE2__
  // Two texels side by side: 256 - weight times the first, weight times the second.
  struct Weights {
    Weights() {
      for (int weight = 0; weight < 256; ++weight) {
        const auto rest = static_cast<std::int16_t>(256 - weight), share = static_cast<std::int16_t>(weight);
        for (int lane = 0; lane < 8; ++lane) pairs[weight][lane] = lane < 4 ? rest : share;
      }
    }
    alignas(16) std::int16_t pairs[256][8];
  };
  inline static const Weights WEIGHTS;

  static __m128i PairIn(const std::uint32_t* row, const Place& across) {
    if (across.second == across.first + 1) return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + across.first));
    return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(row[across.first])),
                              _mm_cvtsi32_si128(static_cast<int>(row[across.second])));
  }

  // Two colours of 16 bits a channel, in the low and high half, to one in the low half.
  static __m128i Between(__m128i pair, std::uint32_t weight) {
    const __m128i weights = _mm_load_si128(reinterpret_cast<const __m128i*>(WEIGHTS.pairs[weight]));
    const __m128i product = _mm_mullo_epi16(pair, weights);
    const __m128i sum = _mm_add_epi16(product, _mm_srli_si128(product, 8));
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
  }

  // 16 bits a channel, in the low half.
  static bool Blend(const std::uint32_t* low, const std::uint32_t* high, const Place& across, std::uint32_t up,
                    __m128i& color) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i below = PairIn(low, across), above = PairIn(high, across);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(below, above), zero)) == 0xffff) return false;
    const __m128i first = Between(_mm_unpacklo_epi8(below, zero), across.weight);
    const __m128i second = Between(_mm_unpacklo_epi8(above, zero), across.weight);
    color = Between(_mm_unpacklo_epi64(first, second), up);
    return true;
  }
#endif
};

#ifdef __SSE2__
// Puts `color`, premultiplied, over the pixel or in its place. Over an opaque pixel the sum of the alphas is
// opaque again, and over a clear one, as in an imprint, the colour keeps its own.
[[gnu::always_inline]] inline void Put(std::uint32_t& pixel, __m128i color, __m128i tint, bool isTinted, bool blended) {
  if (isTinted) {
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(color, tint), _mm_set1_epi16(128));
    color = _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
  }
  const auto packed = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(color, color)));
  if (packed == 0 && blended) return;
  if (!blended || packed >> 24 == 255) {
    pixel = packed | 0xff000000;
    return;
  }
  const __m128i sum = Over16(color, _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_setzero_si128()));
  pixel = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
}
#endif

std::uint32_t SampleAt(const Sampler& sampler, int fixedU, int fixedV) {
  const Place across = PlaceIn(fixedU, sampler.image.width), up = PlaceIn(fixedV, sampler.image.height);
  const std::uint32_t *low = sampler.Row(up.first), *high = sampler.Row(up.second);
  return Lerp(Lerp(low[across.first], low[across.second], across.weight),
              Lerp(high[across.first], high[across.second], across.weight), up.weight);
}

}  // namespace

void Raster::Resize(glm::ivec2 size) {
  _size = size;
  _pixels.assign(static_cast<std::size_t>(size.x) * size.y, 0xff000000);
  _masks.assign(_pixels.size(), 0);
}

void Raster::Fill(PixelRect part, Color color) {
  const auto byte = [](float channel) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  };
  const std::uint32_t value = byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | 0xff000000;
  for (int y = part.y; y < part.y + part.height; ++y) {
    std::uint32_t* row = &_pixels[static_cast<std::size_t>(y) * _size.x + part.x];
    std::fill_n(row, part.width, value);
  }
}

void Raster::CopyTo(PixelRect part, std::span<std::uint32_t> pixels) const {
  for (int y = part.y; y < part.y + part.height; ++y) {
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

// Only the alpha of the four texels matters, rounded as the colour would be.
void Raster::Mark(std::span<const DrawList::Vertex> triangles, const Image& image, PixelRect scissor,
                  std::uint8_t layers) {
  const Sampler sampler{image};
  ForEachRow(triangles, image, _size, scissor, [&](const Triangle& triangle, int y, int from, int to) {
    std::uint8_t* masks = &_masks[static_cast<std::size_t>(y) * _size.x];
    const float centreY = static_cast<float>(y);
    const Plane &u = triangle.U(), &v = triangle.V();
    if (!triangle.IsWithin()) {
      for (int x = from; x < to; ++x) {
        const float centreX = static_cast<float>(x);
        const std::uint32_t texel = SampleAt(sampler, Fixed(u.On(centreX, centreY)), Fixed(v.On(centreX, centreY)));
        if (texel >> 24 >= 128) masks[x] |= layers;
      }
      return;
    }
    std::int64_t uFixed = SteppedFrom(u.at + u.dy * centreY, u.dx, from),
                 vFixed = SteppedFrom(v.at + v.dy * centreY, v.dx, from);
    const std::int64_t uStep = StepOf(u.dx), vStep = StepOf(v.dx);
    const auto between = [](std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
      return (a * (256 - weight) + b * weight + 128) >> 8;
    };
    for (int x = from; x < to; ++x, uFixed += uStep, vFixed += vStep) {
      const Place across = SteppedPlace(uFixed), up = SteppedPlace(vFixed);
      const std::uint32_t *low = sampler.Row(up.first), *high = sampler.Row(up.second);
      const std::uint32_t alpha =
          between(between(low[across.first] >> 24, low[across.second] >> 24, across.weight),
                  between(high[across.first] >> 24, high[across.second] >> 24, across.weight), up.weight);
      if (alpha >= 128) masks[x] |= layers;
    }
  });
}

namespace {

#ifdef __SSE2__
// The most common runs of all: a picture that needs no clamping and no mask, two pixels at a time, from
// stepped coordinates; an upright one reads the same rows of texels all along. It gives the same pixels as
// one at a time.
template <bool IS_LEVEL>
void DrawPairs(std::uint32_t* pixels, int count, const Sampler& sampler, std::int64_t fixed, std::int64_t step,
               std::int64_t fixedUp, std::int64_t stepUp, __m128i tint, bool isTinted, bool blended) {
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
  const auto& weights = Sampler::WEIGHTS.pairs;
  const auto weightsOf = [&](std::uint32_t weight) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(weights[weight]));
  };
  Place up = SteppedPlace(fixedUp);
  const std::uint32_t *low0 = sampler.Row(up.first), *high0 = sampler.Row(up.second), *low1 = low0, *high1 = high0;
  __m128i below = _mm_unpacklo_epi64(weightsOf(up.weight), weightsOf(up.weight));
  __m128i above = _mm_unpackhi_epi64(weightsOf(up.weight), weightsOf(up.weight));
  const __m128i tints = _mm_unpacklo_epi64(tint, tint);
  const auto lerp = [&](__m128i first, __m128i second, __m128i firstWeight, __m128i secondWeight) {
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(first, firstWeight), _mm_mullo_epi16(second, secondWeight));
    return _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
  };
  int x = 0;
  for (; x + 1 < count; x += 2) {
    const int at0 = static_cast<int>(fixed >> 32) - static_cast<int>(HALF);
    const int at1 = static_cast<int>((fixed + step) >> 32) - static_cast<int>(HALF);
    fixed += 2 * step;
    if constexpr (!IS_LEVEL) {
      const Place up0 = SteppedPlace(fixedUp), up1 = SteppedPlace(fixedUp + stepUp);
      fixedUp += 2 * stepUp;
      low0 = sampler.Row(up0.first), high0 = sampler.Row(up0.second);
      low1 = sampler.Row(up1.first), high1 = sampler.Row(up1.second);
      below = _mm_unpacklo_epi64(weightsOf(up0.weight), weightsOf(up1.weight));
      above = _mm_unpackhi_epi64(weightsOf(up0.weight), weightsOf(up1.weight));
    }
    const int texel0 = at0 >> SUBPIXEL_BITS, texel1 = at1 >> SUBPIXEL_BITS;
    const auto pairAt = [](const std::uint32_t* row, int texel) {
      return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + texel));
    };
    // Each: the first texel of both pixels, then the second.
    const __m128i lows = _mm_unpacklo_epi32(pairAt(low0, texel0), pairAt(low1, texel1));
    const __m128i highs = _mm_unpacklo_epi32(pairAt(high0, texel0), pairAt(high1, texel1));
    if (blended && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(lows, highs), zero)) == 0xffff) continue;
    const __m128i weight0 = _mm_load_si128(reinterpret_cast<const __m128i*>(weights[at0 & (SUBPIXEL - 1)]));
    const __m128i weight1 = _mm_load_si128(reinterpret_cast<const __m128i*>(weights[at1 & (SUBPIXEL - 1)]));
    const __m128i firstWeight = _mm_unpacklo_epi64(weight0, weight1),
                  secondWeight = _mm_unpackhi_epi64(weight0, weight1);
    const __m128i lower = lerp(_mm_unpacklo_epi8(lows, zero), _mm_unpackhi_epi8(lows, zero), firstWeight, secondWeight);
    const __m128i upper =
        lerp(_mm_unpacklo_epi8(highs, zero), _mm_unpackhi_epi8(highs, zero), firstWeight, secondWeight);
    __m128i color = lerp(lower, upper, below, above);
    if (isTinted) {
      const __m128i product = _mm_add_epi16(_mm_mullo_epi16(color, tints), half);
      color = _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
    }
    const __m128i packed = _mm_packus_epi16(color, color);
    const auto both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(packed));
    if (blended && both == 0) continue;
    auto* target = reinterpret_cast<__m128i*>(pixels + x);
    if (!blended || (both & 0xff000000ff000000) == 0xff000000ff000000) {
      _mm_storel_epi64(target, _mm_or_si128(packed, _mm_set1_epi32(static_cast<int>(0xff000000))));
      continue;
    }
    const __m128i sum = Over16(color, _mm_unpacklo_epi8(_mm_loadl_epi64(target), zero));
    _mm_storel_epi64(target, _mm_packus_epi16(sum, sum));
  }
  if (x < count) {
    const Place across = SteppedPlace(fixed);
    up = SteppedPlace(fixedUp);
    __m128i color;
    if (Sampler::Blend(sampler.Row(up.first), sampler.Row(up.second), across, up.weight, color)) {
      Put(pixels[x], color, tint, isTinted, blended);
    } else if (!blended) {
      pixels[x] = 0xff000000;
    }
  }
}
#endif

// The hot loop of the game's own painter: it fills most pixels of every frame. `IS_WITHIN` pictures need no
// clamping, so their coordinates are stepped along the row in fixed point; `IS_LEVEL` ones read the same two
// rows of texels all along. `pixels` and `kept` start at the row's pixel `from`.
template <bool IS_MASKED, bool IS_WITHIN, bool IS_LEVEL>
void DrawRow(std::uint32_t* pixels, const std::uint8_t* kept, MaskTest masks, const Triangle& triangle, int y, int from,
             int to, const Sampler& sampler, bool blended) {
  const Raster::Image& image = sampler.image;
  const std::uint8_t wanted = masks.inside & masks.layers;
  const float centreY = static_cast<float>(y);
  const Plane &u = triangle.U(), &v = triangle.V();
  const float uRow = u.at + u.dy * centreY, vRow = v.at + v.dy * centreY;
  Place up = PlaceIn(Fixed(vRow + v.dx * static_cast<float>(from)), image.height);
  const std::uint32_t *low = sampler.Row(up.first), *high = sampler.Row(up.second);

  std::int64_t uFixed = 0, vFixed = 0, uStep = 0, vStep = 0;
  if constexpr (IS_WITHIN) {
    uFixed = SteppedFrom(uRow, u.dx, from);
    vFixed = SteppedFrom(vRow, v.dx, from);
    uStep = StepOf(u.dx);
    vStep = StepOf(v.dx);
  }
  const auto place = [&](std::int64_t fixed, float texels, int size) {
    if constexpr (IS_WITHIN) {
      return SteppedPlace(fixed);
    } else {
      return PlaceIn(Fixed(texels), size);
    }
  };
#ifdef __SSE2__
  const bool isTinted = !triangle.IsTintEven() || triangle.Tint() != DrawList::NO_TINT;
  __m128i tint = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(triangle.Tint())), _mm_setzero_si128());
  if constexpr (IS_WITHIN && !IS_MASKED) {
    if (triangle.IsTintEven()) {
      DrawPairs<IS_LEVEL>(pixels, to - from, sampler, uFixed, uStep, vFixed, vStep, tint, isTinted, blended);
      return;
    }
  }
#endif
  for (int x = from; x < to; ++x) {
    const float centreX = static_cast<float>(x);
    const std::int64_t uHere = uFixed, vHere = vFixed;
    if constexpr (IS_WITHIN) uFixed += uStep, vFixed += vStep;
    if constexpr (IS_MASKED) {
      if ((kept[x - from] & masks.layers) != wanted) continue;
    }
    if constexpr (!IS_LEVEL) {
      up = place(vHere, vRow + v.dx * centreX, image.height);
      low = sampler.Row(up.first);
      high = sampler.Row(up.second);
    }
    const Place across = place(uHere, uRow + u.dx * centreX, image.width);
#ifdef __SSE2__
    __m128i color;
    if (!Sampler::Blend(low, high, across, up.weight, color)) {
      if (!blended) pixels[x - from] = 0xff000000;  // in place of what was there, clear or not
      continue;
    }
    if (!triangle.IsTintEven()) {
      tint = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(triangle.TintAt(centreX, centreY))),
                               _mm_setzero_si128());
    }
    Put(pixels[x - from], color, tint, isTinted, blended);
#else
    std::uint32_t color = Lerp(Lerp(low[across.first], low[across.second], across.weight),
                               Lerp(high[across.first], high[across.second], across.weight), up.weight);
    const std::uint32_t tint = triangle.IsTintEven() ? triangle.Tint() : triangle.TintAt(centreX, centreY);
    if (tint != DrawList::NO_TINT) color = Modulate(color, tint);
    if (color == 0 && blended) continue;
    if (!blended || color >> 24 == 255) {
      pixels[x - from] = color | 0xff000000;
    } else {
      pixels[x - from] = AddHeld(color, Scale(pixels[x - from], 255 - (color >> 24)));
    }
#endif
  }
}

template <bool IS_MASKED>
void DrawRow(std::uint32_t* pixels, const std::uint8_t* kept, MaskTest masks, const Triangle& triangle, int y, int from,
             int to, const Sampler& sampler, bool blended) {
  const bool isLevel = triangle.V().dx == 0;
  if (triangle.IsWithin()) {
    isLevel ? DrawRow<IS_MASKED, true, true>(pixels, kept, masks, triangle, y, from, to, sampler, blended)
            : DrawRow<IS_MASKED, true, false>(pixels, kept, masks, triangle, y, from, to, sampler, blended);
  } else {
    isLevel ? DrawRow<IS_MASKED, false, true>(pixels, kept, masks, triangle, y, from, to, sampler, blended)
            : DrawRow<IS_MASKED, false, false>(pixels, kept, masks, triangle, y, from, to, sampler, blended);
  }
}

// A picture of one texel gives its colour all over, times the tint.
std::uint32_t Tinted(std::uint32_t color, std::uint32_t tint) {
  return tint == DrawList::NO_TINT ? color : Modulate(color, tint);
}

// A row of one colour, as DrawRow draws a picture of one texel.
void DrawSolidRow(std::uint32_t* pixels, const std::uint8_t* kept, MaskTest masks, int count, std::uint32_t color,
                  bool blended) {
  if (!blended) color |= 0xff000000;
  if (color == 0) return;
  const std::uint8_t wanted = masks.inside & masks.layers;
  bool isPut = false;
  int x = 0;
  if (masks.layers) {
    for (; x < count; ++x) {
      if ((kept[x] & masks.layers) == wanted) pixels[x] = Over(color, pixels[x], blended, isPut);
    }
    return;
  }
  if (!blended || color >> 24 == 255) {
    std::fill_n(pixels, count, color);
    return;
  }
#ifdef __SSE2__
  const __m128i four = _mm_set1_epi32(static_cast<int>(color));
  for (; x + 3 < count; x += 4) {
    auto* target = reinterpret_cast<__m128i*>(pixels + x);
    _mm_storeu_si128(target, FourOver(four, _mm_loadu_si128(target)));
  }
#endif
  for (; x < count; ++x) pixels[x] = Over(color, pixels[x], blended, isPut);
}

}  // namespace

void Raster::Draw(std::span<const DrawList::Vertex> triangles, const Image& image, PixelRect scissor, bool blended,
                  MaskTest masks) {
  DrawOn({_pixels.data(), _size.x, {0, 0}}, triangles, image, scissor, blended, masks);
}

void Raster::DrawOn(Canvas canvas, std::span<const DrawList::Vertex> triangles, const Image& image, PixelRect scissor,
                    bool blended, MaskTest masks) const {
  const Sampler sampler{image};
  const bool isSolid = image.width == 1 && image.height == 1;  // as plain panels and blinds are
  ForEachRow(triangles, image, _size, scissor, [&](const Triangle& triangle, int y, int from, int to) {
    std::uint32_t* pixels =
        &canvas.pixels[static_cast<std::size_t>(y - canvas.origin.y) * canvas.stride + (from - canvas.origin.x)];
    const std::uint8_t* kept = masks.layers ? &_masks[static_cast<std::size_t>(y) * _size.x + from] : nullptr;
    if (isSolid && triangle.IsTintEven()) {
      DrawSolidRow(pixels, kept, masks, to - from, Tinted(image.texels[0], triangle.Tint()), blended);
    } else if (masks.layers) {
      DrawRow<true>(pixels, kept, masks, triangle, y, from, to, sampler, blended);
    } else {
      DrawRow<false>(pixels, nullptr, masks, triangle, y, from, to, sampler, blended);
    }
  });
}
