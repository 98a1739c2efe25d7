#include "engine/render/spans.h"

#include <algorithm>
#include <cmath>

#include "engine/render/bilinear.h"
#include "engine/render/lanes.h"
#include "engine/render/source_over.h"
#include "engine/render/triangle.h"

using namespace raster;
using namespace raster::LANES_BODY;

namespace {

static_assert(PairSteps::HALF == HALF && PairSteps::WEIGHT_BITS == SUBPIXEL_BITS);

constexpr std::uint32_t OPAQUE = 0xff000000;
constexpr std::uint64_t BOTH_OPAQUE = 0xff000000ff000000;

// A coordinate in texels, in 256ths, less half a texel, so that whole numbers fall between texels.
[[gnu::always_inline]] inline int Fixed(float texels) {
  const float scaled = std::clamp(texels, -FARTHEST, FARTHEST) * SUBPIXEL;
#ifdef LANES_SSE2
  return _mm_cvtss_si32(_mm_set_ss(scaled)) - HALF;  // to the nearest, as the processor rounds by default
#else
  return static_cast<int>(std::lrint(scaled)) - HALF;
#endif
}

// Two texels along a row or a column of the picture, and the weight of the second in 256ths.
struct Place {
  int first, second;
  std::uint32_t weight;
};
// Clamped to the picture.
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

const std::uint32_t* RowOf(const Raster::Image& image, int row) {
  return image.texels + static_cast<std::ptrdiff_t>(row) * image.width;
}
Footprint FootprintOf(const Raster::Image& image, const Place& across, const Place& up) {
  return {RowOf(image, up.first), RowOf(image, up.second), across.first, across.second, across.weight, up.weight};
}

// Colours of 16 bits a channel times a tint of the same, as a shader multiplies colours: x * y / 255, rounded.
[[gnu::always_inline]] inline Lanes Modulate(Lanes colors, Lanes tints) {
  const Lanes product = colors * tints + Lanes::Even(128);
  return (product + product.ShiftRight<8>()).ShiftRight<8>();
}

// Two colours of 16 bits a channel, premultiplied, put over two pixels (blended) or in their place, where
// `wanted` has them; only the first when `count` is 1. Over an opaque pixel the sum of the alphas is opaque
// again, and over a clear one, as in an imprint, the colour keeps its own.
[[gnu::always_inline]] inline void PutPair(std::uint32_t* pixels, int count, Lanes colors, bool blended, bool first,
                                           bool second) {
  std::uint64_t both = Lanes::Narrow(colors, colors).FirstTwo();
  if (blended && both == 0) return;
  if (!blended || (both & BOTH_OPAQUE) == BOTH_OPAQUE) {
    both |= BOTH_OPAQUE;
  } else {
    const Lanes under = count == 2 ? Lanes::LoadTwo(pixels) : Lanes::Pixels(pixels[0]);
    const Lanes sum = SourceOver(colors, under.WidenLow());
    both = Lanes::Narrow(sum, sum).FirstTwo();
  }
  if (first) pixels[0] = static_cast<std::uint32_t>(both);
  if (second && count == 2) pixels[1] = static_cast<std::uint32_t>(both >> 32);
}

// The hot loop of the game's own painter: it fills most pixels of every frame, two at a time. `IS_WITHIN`
// pictures need no clamping, so their coordinates are stepped along the row in fixed point; `IS_LEVEL` ones
// read the same two rows of texels all along.
template <bool IS_MASKED, bool IS_WITHIN, bool IS_LEVEL>
void DrawSpan(std::uint32_t* pixels, const std::uint8_t* kept, MaskTest masks, const Triangle& triangle, int y,
              int from, int to, const Raster::Image& picture, bool blended) {
  const Raster::Image image = picture;  // which no pixel drawn can change, as far as the compiler knows
  const std::uint8_t wanted = masks.inside & masks.layers;
  const float centreY = static_cast<float>(y);
  const Plane &u = triangle.U(), &v = triangle.V();
  const float uRow = u.at + u.dy * centreY, vRow = v.at + v.dy * centreY;
  const bool isTintEven = triangle.IsTintEven();
  const bool isTinted = !isTintEven || triangle.Tint() != DrawList::NO_TINT;
  Lanes tints = Lanes::Pixels(triangle.Tint(), triangle.Tint()).WidenLow();

  std::int64_t uFixed = 0, vFixed = 0, uStep = 0, vStep = 0;
  if constexpr (IS_WITHIN) {
    uFixed = SteppedFrom(uRow, u.dx, from);
    vFixed = SteppedFrom(vRow, v.dx, from);
    uStep = StepOf(u.dx);
    vStep = StepOf(v.dx);
  }
  // Pixel x of the span, whose centre is at `texels` in the picture.
  const auto across = [&](int x, float texels) {
    if constexpr (IS_WITHIN) {
      return SteppedPlace(uFixed + uStep * x);
    } else {
      return PlaceIn(Fixed(texels), image.width);
    }
  };
  // Up a picture that needs clamping; pictures that need none are level or stepped.
  const auto up = [&](float texels) { return PlaceIn(Fixed(texels), image.height); };
  // A level row is found as the pixels beside it find theirs, but where the pairs of a picture without masks
  // or a tint across it are stepped from the first.
  const Place level = IS_WITHIN && !IS_MASKED && isTintEven
                          ? SteppedPlace(vFixed)
                          : PlaceIn(Fixed(vRow + v.dx * static_cast<float>(from)), image.height);
  // A picture that needs no clamping and is read across more than one row steps both coordinates of each pair
  // at once.
  constexpr bool IS_STEPPED = IS_WITHIN && !IS_LEVEL;
  PairSteps steps(uFixed, uStep, vFixed, vStep);
  const int count = to - from;
  for (int x = 0; x < count; x += 2, IS_STEPPED ? steps.Next() : void()) {
    const int pair = std::min(2, count - x);
    bool first = true, second = pair == 2;
    if constexpr (IS_MASKED) {
      first = (kept[x] & masks.layers) == wanted;
      second = second && (kept[x + 1] & masks.layers) == wanted;
      if (!first && !second) continue;
    }
    const int next = x + pair - 1;
    // The centres of the pair's pixels.
    const auto centre0 = [&] { return static_cast<float>(from + x); };
    const auto centre1 = [&] { return static_cast<float>(from + next); };
    Footprint a, b;
    Lanes acrossWeights, upWeights;
    if constexpr (IS_STEPPED) {
      const PairSteps::Places places = steps.Now(pair == 1);
      const std::uint32_t *low0 = RowOf(image, places.rows[0]), *low1 = RowOf(image, places.rows[1]);
      a = {low0, low0 + image.width, places.columns[0], places.columns[0] + 1, 0, 0};
      b = {low1, low1 + image.width, places.columns[1], places.columns[1] + 1, 0, 0};
      acrossWeights = places.across;
      upWeights = places.up;
    } else {
      a = FootprintOf(image, across(x, uRow + u.dx * centre0()), IS_LEVEL ? level : up(vRow + v.dx * centre0()));
      b = FootprintOf(image, across(next, uRow + u.dx * centre1()), IS_LEVEL ? level : up(vRow + v.dx * centre1()));
      acrossWeights = Lanes::Channels(static_cast<std::uint16_t>(a.across), static_cast<std::uint16_t>(b.across));
      upWeights = Lanes::Channels(static_cast<std::uint16_t>(a.up), static_cast<std::uint16_t>(b.up));
    }
    // Clamping makes the two columns one only at the picture's edges.
    const bool isAdjacent = IS_WITHIN || (a.second == a.first + 1 && b.second == b.first + 1);
    const Texels texels = isAdjacent ? Texels::Adjacent(a, b) : Texels::Apart(a, b);
    if ((texels.lows | texels.highs).IsZero()) {
      if (!blended) PutPair(&pixels[x], pair, Lanes(), false, first, second);  // in place of what was there
      continue;
    }
    Lanes colors = Bilinear(texels, acrossWeights, upWeights);
    if (isTinted) {
      if (!isTintEven) {
        tints = Lanes::Pixels(triangle.TintAt(centre0(), centreY), triangle.TintAt(centre1(), centreY)).WidenLow();
      }
      colors = Modulate(colors, tints);
    }
    PutPair(&pixels[x], pair, colors, blended, first, second);
  }
}

void DrawSpan(std::uint32_t* pixels, const std::uint8_t* kept, MaskTest masks, const Triangle& triangle, int y,
              int from, int to, const Raster::Image& image, bool blended) {
  const bool isLevel = triangle.V().dx == 0;
  const auto draw = [&]<bool IS_MASKED>() {
    if (triangle.IsWithin()) {
      isLevel ? DrawSpan<IS_MASKED, true, true>(pixels, kept, masks, triangle, y, from, to, image, blended)
              : DrawSpan<IS_MASKED, true, false>(pixels, kept, masks, triangle, y, from, to, image, blended);
    } else {
      isLevel ? DrawSpan<IS_MASKED, false, true>(pixels, kept, masks, triangle, y, from, to, image, blended)
              : DrawSpan<IS_MASKED, false, false>(pixels, kept, masks, triangle, y, from, to, image, blended);
    }
  };
  masks.layers ? draw.template operator()<true>() : draw.template operator()<false>();
}

// A picture of one texel gives its colour all over, times the tint.
void FillSpan(std::uint32_t* pixels, const std::uint8_t* kept, MaskTest masks, int count, std::uint32_t color,
              std::uint32_t tint, bool blended) {
  if (tint != DrawList::NO_TINT) {
    const Lanes tinted = Modulate(Lanes::Pixels(color).WidenLow(), Lanes::Pixels(tint).WidenLow());
    color = static_cast<std::uint32_t>(Lanes::Narrow(tinted, tinted).FirstTwo());
  }
  if (!blended) color |= OPAQUE;
  if (color == 0) return;
  const std::uint8_t wanted = masks.inside & masks.layers;
  if (masks.layers) {
    for (int x = 0; x < count; ++x) {
      if ((kept[x] & masks.layers) == wanted) pixels[x] = blended ? SourceOver(color, pixels[x]) : color;
    }
    return;
  }
  if (!blended || color >> 24 == 255) {
    std::fill_n(pixels, count, color);
    return;
  }
  const Lanes four = Lanes::Pixels(color, color, color, color);
  int x = 0;
  for (; x + 3 < count; x += 4) SourceOverFour(four, Lanes::LoadFour(pixels + x)).StoreFour(pixels + x);
  for (; x < count; ++x) pixels[x] = SourceOver(color, pixels[x]);
}

void PutSpan(std::uint32_t* pixels, const std::uint32_t* colors, const std::uint8_t* kept, MaskTest masks, int count,
             bool blended) {
  const auto put = [&](int x) {
    if (colors[x] != 0) pixels[x] = blended ? SourceOver(colors[x], pixels[x]) : colors[x];
  };
  int x = 0;
  if (masks.layers) {
    const std::uint8_t wanted = masks.inside & masks.layers;
    for (; x < count; ++x) {
      if ((kept[x] & masks.layers) == wanted) put(x);
    }
    return;
  }
  for (; x + 3 < count; x += 4) {
    const Lanes four = Lanes::LoadFour(colors + x);
    if (four.IsZero()) continue;
    const Lanes under = Lanes::LoadFour(pixels + x);
    if (!blended) {
      (four | (four.ClearPixels() & under)).StoreFour(pixels + x);
    } else if (four.AreOpaque()) {
      four.StoreFour(pixels + x);
    } else {
      SourceOverFour(four, under).StoreFour(pixels + x);
    }
  }
  for (; x < count; ++x) put(x);
}

// Only the alpha of the four texels matters.
void MarkSpan(std::uint8_t* masks, std::uint8_t layers, const Triangle& triangle, int y, int from, int to,
              const Raster::Image& image) {
  const float centreY = static_cast<float>(y);
  const Plane &u = triangle.U(), &v = triangle.V();
  const auto mark = [&](int x, const Footprint& a, const Footprint& b, const Texels& texels) {
    const Lanes sampled = Bilinear(texels, a, b);
    const std::uint64_t both = Lanes::Narrow(sampled, sampled).FirstTwo();
    if ((both >> 24 & 0xff) >= 128) masks[x] |= layers;
    if (x + 1 < to - from && (both >> 56) >= 128) masks[x + 1] |= layers;
  };
  if (!triangle.IsWithin()) {
    const auto footprint = [&](int x) {
      const float centreX = static_cast<float>(from + x);
      return FootprintOf(image, PlaceIn(Fixed(u.On(centreX, centreY)), image.width),
                         PlaceIn(Fixed(v.On(centreX, centreY)), image.height));
    };
    for (int x = 0; x < to - from; x += 2) {
      const Footprint a = footprint(x), b = footprint(std::min(x + 1, to - from - 1));
      mark(x, a, b, Texels::Apart(a, b));
    }
    return;
  }
  const std::int64_t uFixed = SteppedFrom(u.at + u.dy * centreY, u.dx, from);
  const std::int64_t vFixed = SteppedFrom(v.at + v.dy * centreY, v.dx, from);
  const std::int64_t uStep = StepOf(u.dx), vStep = StepOf(v.dx);
  const auto footprint = [&](int x) {
    return FootprintOf(image, SteppedPlace(uFixed + uStep * x), SteppedPlace(vFixed + vStep * x));
  };
  for (int x = 0; x < to - from; x += 2) {
    const Footprint a = footprint(x), b = footprint(std::min(x + 1, to - from - 1));
    mark(x, a, b, Texels::Adjacent(a, b));
  }
}

}  // namespace

#ifdef SCALAR_LANES
extern const SpanFunctions SCALAR_SPANS{DrawSpan, FillSpan, PutSpan, MarkSpan};
#else
extern const SpanFunctions NATIVE_SPANS{DrawSpan, FillSpan, PutSpan, MarkSpan};

bool Raster::HasVectorLanes() {
#if defined(LANES_SSE2) || defined(LANES_NEON)
  return true;
#else
  return false;
#endif
}
#endif
