#include "engine/render/raster.h"

#include <algorithm>
#include <array>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/render/camera.h"

namespace {

// Corners are placed to 1/256 of a pixel, as graphics drivers place them.
constexpr int SUBPIXEL_BITS = 8;
constexpr std::int64_t SUBPIXEL = 1 << SUBPIXEL_BITS, HALF = SUBPIXEL / 2;

// Far beyond any screen, and small enough that no product of two overflows.
constexpr float FARTHEST = 1 << 22;

std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
std::int64_t CeilDivide(std::int64_t a, std::int64_t b) { return -FloorDivide(-a, b); }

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

#ifndef __SSE2__
// About x * y / 255, for each of the four bytes of `x` at once, as drivers blend: (p + p / 256 + 128) / 256.
std::uint32_t Scale(std::uint32_t x, std::uint32_t y) {
  std::uint32_t rb = (x & 0xff00ff) * y;
  rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
  std::uint32_t ag = ((x >> 8) & 0xff00ff) * y;
  ag = ((ag + ((ag >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
  return rb | ag << 8;
}

// Byte by byte, held at 255.
std::uint32_t AddHeld(std::uint32_t x, std::uint32_t y) {
  std::uint32_t rb = (x & 0xff00ff) + (y & 0xff00ff);
  std::uint32_t ag = ((x >> 8) & 0xff00ff) + ((y >> 8) & 0xff00ff);
  const std::uint32_t rbOver = (rb >> 8) & 0x10001, agOver = (ag >> 8) & 0x10001;
  rb = (rb | ((rbOver << 8) - rbOver)) & 0xff00ff;
  ag = (ag | ((agOver << 8) - agOver)) & 0xff00ff;
  return rb | ag << 8;
}

#endif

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

// A value across the triangle. `On(x, y)` gives it at the centre of pixel (x, y): the half pixel is in `at`.
struct Plane {
  float at = 0, dx = 0, dy = 0;
  float On(float x, float y) const { return at + dx * x + dy * y; }
};

struct Edge {
  std::int64_t dx, dy, fromX, fromY;
  bool isIncluded;  // pixels whose centre lies on it
};

// The screen in pixels of the frame, as the vertex shader places it.
Vec2 InPixels(Vec2 position, glm::ivec2 size) {
  const Vec2 normalised = position * 2.0f / SCREEN_SIZE - 1.0f;
  const Vec2 half = Vec2(size) * 0.5f;
  return glm::clamp(normalised * half + half, -FARTHEST, FARTHEST);
}

// One triangle cut into rows of pixels whose centres it covers, and what it holds across them.
class Triangle {
 public:
  Triangle(const DrawList::Vertex* corners, glm::ivec2 size, const Raster::Image& image) {
    std::array<Vec2, 3> at;
    std::array<std::int64_t, 3> x, y;
    for (int i = 0; i < 3; ++i) {
      at[i] = InPixels(corners[i].position, size);
      x[i] = std::llround(at[i].x * SUBPIXEL);
      y[i] = std::llround(at[i].y * SUBPIXEL);
    }
    const std::int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    if (area == 0) return;
    std::array<int, 3> order{0, 1, 2};
    if (area < 0) std::swap(order[1], order[2]);  // counter-clockwise, with y upwards
    for (int i = 0; i < 3; ++i) {
      const int from = order[i], to = order[(i + 1) % 3];
      Edge& edge = _edges[i];
      edge = {x[to] - x[from], y[to] - y[from], x[from], y[from], false};
      // The rule of the top and left edges, with the top at the bottom row, where the picture's first row lies.
      edge.isIncluded = edge.dy < 0 || (edge.dy == 0 && edge.dx > 0);
    }
    const std::int64_t lowX = std::min({x[0], x[1], x[2]}), highX = std::max({x[0], x[1], x[2]});
    const std::int64_t lowY = std::min({y[0], y[1], y[2]}), highY = std::max({y[0], y[1], y[2]});
    _columns = {static_cast<int>(CeilDivide(lowX - HALF, SUBPIXEL)),
                static_cast<int>(FloorDivide(highX - HALF, SUBPIXEL) + 1)};
    _rows = {static_cast<int>(CeilDivide(lowY - HALF, SUBPIXEL)),
             static_cast<int>(FloorDivide(highY - HALF, SUBPIXEL) + 1)};

    const float twiceArea = (at[1].x - at[0].x) * (at[2].y - at[0].y) - (at[2].x - at[0].x) * (at[1].y - at[0].y);
    const auto plane = [&](float a0, float a1, float a2) {
      Plane p;
      if (twiceArea == 0) return Plane{a0, 0, 0};
      p.dx = ((a1 - a0) * (at[2].y - at[0].y) - (a2 - a0) * (at[1].y - at[0].y)) / twiceArea;
      p.dy = ((a2 - a0) * (at[1].x - at[0].x) - (a1 - a0) * (at[2].x - at[0].x)) / twiceArea;
      p.at = a0 - p.dx * (at[0].x - 0.5f) - p.dy * (at[0].y - 0.5f);
      return p;
    };
    const float width = static_cast<float>(image.width), height = static_cast<float>(image.height);
    _u = plane(corners[0].uv.x * width, corners[1].uv.x * width, corners[2].uv.x * width);
    _v = plane(corners[0].uv.y * height, corners[1].uv.y * height, corners[2].uv.y * height);
    // Every texel read lies a texel or more inside the picture's edges, so that none need be clamped.
    _isWithin = true;
    for (int i = 0; i < 3; ++i) {
      const Vec2 texels = corners[i].uv * Vec2(width, height);
      _isWithin =
          _isWithin && texels.x >= 1.5f && texels.y >= 1.5f && texels.x <= width - 1.5f && texels.y <= height - 1.5f;
    }
    _tint = corners[0].tint;
    _isTintEven = corners[1].tint == _tint && corners[2].tint == _tint;
    if (!_isTintEven) {
      for (int channel = 0; channel < 4; ++channel) {
        const auto byte = [&](int i) { return static_cast<float>(corners[i].tint >> (8 * channel) & 0xff); };
        _tints[channel] = plane(byte(0), byte(1), byte(2));
      }
    }
    _isEmpty = false;
  }

  bool IsEmpty() const { return _isEmpty; }
  std::pair<int, int> Rows() const { return _rows; }

  // The pixels of row `y` whose centres it covers, within [from, to).
  std::pair<int, int> Span(int y, int from, int to) const {
    from = std::max(from, _columns.first);
    to = std::min(to, _columns.second);
    const std::int64_t centreY = y * SUBPIXEL + HALF;
    for (const Edge& edge : _edges) {
      // Inside where dx * (Y - fromY) - dy * (X - fromX) is above 0, X = x * SUBPIXEL + HALF.
      const std::int64_t k = -edge.dy * SUBPIXEL;
      const std::int64_t m = edge.dx * (centreY - edge.fromY) - edge.dy * (HALF - edge.fromX);
      if (k == 0) {
        if (m < 0 || (m == 0 && !edge.isIncluded)) return {0, 0};
      } else if (k > 0) {
        const std::int64_t first = edge.isIncluded ? CeilDivide(-m, k) : FloorDivide(-m, k) + 1;
        from = static_cast<int>(std::max<std::int64_t>(from, first));
      } else {
        const std::int64_t end = edge.isIncluded ? FloorDivide(m, -k) + 1 : CeilDivide(m, -k);
        to = static_cast<int>(std::min<std::int64_t>(to, end));
      }
    }
    return {from, std::max(from, to)};
  }

  const Plane& U() const { return _u; }
  const Plane& V() const { return _v; }
  bool IsTintEven() const { return _isTintEven; }
  bool IsWithin() const { return _isWithin; }
  std::uint32_t Tint() const { return _tint; }
  std::uint32_t TintAt(float x, float y) const {
    std::uint32_t tint = 0;
    for (int channel = 0; channel < 4; ++channel) {
      const float value = std::clamp(_tints[channel].On(x, y), 0.0f, 255.0f);
      tint |= static_cast<std::uint32_t>(std::lround(value)) << (8 * channel);
    }
    return tint;
  }

 private:
  std::array<Edge, 3> _edges{};
  std::pair<int, int> _columns{0, 0}, _rows{0, 0};
  Plane _u, _v;
  std::array<Plane, 4> _tints{};
  std::uint32_t _tint = 0;
  bool _isTintEven = true, _isEmpty = true, _isWithin = false;
};

// Each triangle's rows within the scissor.
template <class Row>
void ForEachRow(std::span<const DrawList::Vertex> triangles, const Raster::Image& image, glm::ivec2 size,
                PixelRect scissor, Row&& row) {
  if (image.width <= 0 || image.height <= 0 || scissor.width <= 0 || scissor.height <= 0) return;
  const float rowsPerUnit = static_cast<float>(size.y) / SCREEN_SIZE.y;
  const float low = static_cast<float>(scissor.y - 1) / rowsPerUnit;
  const float high = static_cast<float>(scissor.y + scissor.height + 1) / rowsPerUnit;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    // Most triangles of a frame miss a band of it altogether.
    const float a = triangles[i].position.y, b = triangles[i + 1].position.y, c = triangles[i + 2].position.y;
    if ((a < low && b < low && c < low) || (a > high && b > high && c > high)) continue;
    const Triangle triangle(&triangles[i], size, image);
    if (triangle.IsEmpty()) continue;
    const auto [first, end] = triangle.Rows();
    const int top = std::max(first, scissor.y), bottom = std::min(end, scissor.y + scissor.height);
    for (int y = top; y < bottom; ++y) {
      const auto [from, to] = triangle.Span(y, scissor.x, scissor.x + scissor.width);
      if (from < to) row(triangle, y, from, to);
    }
  }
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
// Two premultiplied colours of 16 bits a channel over two pixels of the same, as drivers blend: each pixel
// times 255 less its colour's alpha, over 255 as (p + p / 256 + 128) / 256, plus the colour.
[[gnu::always_inline]] inline __m128i Over16(__m128i colors, __m128i pixels) {
  const __m128i alphas =
      _mm_shufflehi_epi16(_mm_shufflelo_epi16(colors, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  __m128i under = _mm_mullo_epi16(pixels, _mm_sub_epi16(_mm_set1_epi16(255), alphas));
  under = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(under, _mm_srli_epi16(under, 8)), _mm_set1_epi16(128)), 8);
  return _mm_add_epi16(colors, under);
}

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

// What Put does for a pixel of an imprint.
std::uint32_t Over(std::uint32_t color, std::uint32_t pixel, bool blended, bool& isPut) {
  isPut = color != 0;
  if (!blended || !isPut) return color;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i sum = Over16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(color)), zero),
                             _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), zero));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
  return AddHeld(color, Scale(pixel, 255 - (color >> 24)));
#endif
}

#ifdef __SSE2__
// Four pixels of a blended imprint over four of the frame, as Over puts them one by one.
__m128i FourOver(__m128i colors, __m128i pixels) {
  const __m128i zero = _mm_setzero_si128();
  return _mm_packus_epi16(Over16(_mm_unpacklo_epi8(colors, zero), _mm_unpacklo_epi8(pixels, zero)),
                          Over16(_mm_unpackhi_epi8(colors, zero), _mm_unpackhi_epi8(pixels, zero)));
}
#endif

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
