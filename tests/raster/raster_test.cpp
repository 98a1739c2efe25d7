// The raster on its own, with no engine around it, so that it can be built for other processors and run there.

#include "engine/render/raster.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/filled_bounds.h"
#include "engine/render/spans.h"
#include "engine/render/triangle.h"

namespace {

// The same numbers on every processor, unlike the standard library's distributions.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : _state(seed * 0x9e3779b97f4a7c15 + 1) {}
  std::uint32_t Next() {
    _state ^= _state << 13;
    _state ^= _state >> 7;
    _state ^= _state << 17;
    return static_cast<std::uint32_t>(_state >> 16);
  }
  int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint32_t>(count)); }
  float Between(float low, float high) { return low + (high - low) * static_cast<float>(Next() % 65536) / 65536.0f; }
  // x first, then y, whatever order the compiler takes arguments in.
  Vec2 Within(Vec2 low, Vec2 high) {
    const float x = Between(low.x, high.x);
    return {x, Between(low.y, high.y)};
  }

 private:
  std::uint64_t _state;
};

// A premultiplied colour: clear, opaque or in between, with a channel at either end now and then.
std::uint32_t Texel(Dice& dice) {
  const int kind = dice.Below(8);
  if (kind == 0) return 0;
  const std::uint32_t alpha = kind == 1 ? 255 : kind == 2 ? 1 : static_cast<std::uint32_t>(dice.Below(256));
  std::uint32_t texel = alpha << 24;
  for (int channel = 0; channel < 3; ++channel) {
    const std::uint32_t value = dice.Below(4) == 0 ? alpha : static_cast<std::uint32_t>(dice.Below(256)) * alpha / 255;
    texel |= value << (8 * channel);
  }
  return texel;
}

struct Picture {
  std::vector<std::uint32_t> texels;
  Raster::Image image;
};

Picture MakePicture(Dice& dice, int width, int height) {
  Picture picture{std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height), {}};
  for (std::uint32_t& texel : picture.texels) texel = Texel(dice);
  picture.image = {picture.texels.data(), width, height};
  return picture;
}

// Two triangles of a quad, upright or turned, in screen units, showing part of the picture: well inside its
// edges, or over them so that texels are clamped.
std::vector<DrawList::Vertex> Quad(Dice& dice) {
  const Vec2 centre = dice.Within(Vec2(-100), SCREEN_SIZE + 100.0f), half = dice.Within({2, 2}, {400, 300});
  // Turned by whole numbers over 25, as the sines of the library may differ in their last bit between processors.
  constexpr std::array<Vec2, 6> TURNS{{{1, 0}, {0.6f, 0.8f}, {0.8f, -0.6f}, {-0.28f, 0.96f}, {0.96f, 0.28f}, {-1, 0}}};
  const Vec2 turn = dice.Below(3) > 0 ? TURNS[0] : TURNS[static_cast<std::size_t>(dice.Below(6))];
  const Vec2 across = turn * half.x, up = Vec2(-turn.y, turn.x) * half.y;
  const bool isInside = dice.Below(2) == 0;
  const float low = isInside ? 0.2f : -0.3f, high = isInside ? 0.8f : 1.3f;
  const Vec2 uvLow = dice.Within(Vec2(low), Vec2(0.5f)), uvHigh = dice.Within(Vec2(0.5f), Vec2(high));
  std::array<std::uint32_t, 4> tints{};
  const int tinting = dice.Below(3);
  for (std::uint32_t& tint : tints) tint = tinting == 0 ? DrawList::NO_TINT : Texel(dice);
  if (tinting == 1) tints.fill(tints[0]);
  const std::array<DrawList::Vertex, 4> corners{{
      {centre - across - up, uvLow, tints[0]},
      {centre + across - up, {uvHigh.x, uvLow.y}, tints[1]},
      {centre + across + up, uvHigh, tints[2]},
      {centre - across + up, {uvLow.x, uvHigh.y}, tints[3]},
  }};
  return {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
}

PixelRect Scissor(Dice& dice, glm::ivec2 size) {
  if (dice.Below(2) == 0) return {0, 0, size.x, size.y};
  const int x = dice.Below(size.x), y = dice.Below(size.y);
  return {x, y, 1 + dice.Below(size.x - x), 1 + dice.Below(size.y - y)};
}

// A frame of every kind of drawing the raster does, the same for the same seed: masks marked, pictures drawn
// over them or in their place, where the masks pass or everywhere, and imprints taken and put back.
void DrawScene(Raster& raster, std::uint64_t seed, glm::ivec2 size) {
  Dice dice(seed);
  std::vector<Picture> pictures;
  pictures.push_back(MakePicture(dice, 1, 1));
  pictures.push_back(MakePicture(dice, 5, 3));
  pictures.push_back(MakePicture(dice, 37, 23));
  pictures.push_back(MakePicture(dice, 64, 64));
  raster.Resize(size);
  raster.Fill({0, 0, size.x, size.y}, {0.2f, 0.4f, 0.6f, 1});
  raster.ClearMasks({0, 0, size.x, size.y});
  for (int step = 0; step < 40; ++step) {
    const Raster::Image& image = pictures[static_cast<std::size_t>(dice.Below(4))].image;
    const std::vector<DrawList::Vertex> triangles = Quad(dice);
    const PixelRect scissor = Scissor(dice, size);
    const bool blended = dice.Below(4) > 0;
    MaskTest masks;
    if (dice.Below(3) == 0) masks = {static_cast<std::uint8_t>(1 << dice.Below(3)), 0};
    if (masks.layers && dice.Below(2) == 0) masks.inside = masks.layers;
    switch (dice.Below(5)) {
      case 0:
        raster.Mark(triangles, image, scissor, static_cast<std::uint8_t>(1 << dice.Below(3)));
        break;
      case 1: {
        Raster::Imprint imprint{raster.BoxOf(triangles), blended, {}};
        imprint.colors.assign(static_cast<std::size_t>(imprint.box.Area()), 0);
        const int middle = imprint.box.y + imprint.box.height / 2;
        raster.Take(triangles, image, imprint, imprint.box.y, middle);
        raster.Take(triangles, image, imprint, middle, imprint.box.y + imprint.box.height);
        raster.Put(imprint, scissor, masks);
        break;
      }
      default:
        raster.Draw(triangles, image, scissor, blended, masks);
    }
  }
}

std::uint64_t Checksum(const Raster& raster) {
  std::uint64_t sum = 0xcbf29ce484222325;
  for (int y = 0; y < raster.Size().y; ++y) {
    for (int x = 0; x < raster.Size().x; ++x) sum = (sum ^ raster.Row(y)[x]) * 0x100000001b3;
  }
  return sum;
}

// Sums of frames as the raster drew them while the drawing and imprint tests held its pixels against the
// graphics driver's. Any change to its arithmetic, on any processor, changes them.
TEST(RasterTest, DrawsTheSamePixelsOnEveryProcessor) {
  constexpr std::array<std::uint64_t, 4> SUMS{17007284360826103430u, 2502911713239489623u, 7567170916814916256u,
                                              2553817239543209029u};
  for (const SpanFunctions* spans : {&NATIVE_SPANS, &SCALAR_SPANS}) {
    for (std::size_t seed = 0; seed < SUMS.size(); ++seed) {
      Raster raster(*spans);
      DrawScene(raster, seed, seed % 2 ? glm::ivec2(160, 90) : glm::ivec2(97, 131));
      EXPECT_EQ(Checksum(raster), SUMS[seed])
          << "scene " << seed << (spans == &NATIVE_SPANS ? " in lanes" : " in integers");
    }
  }
}

// The processor's lanes and plain integers, pixel for pixel, over many more frames than there are sums.
TEST(RasterTest, LanesDrawAsPlainIntegersDo) {
  for (std::uint64_t seed = 100; seed < 400; ++seed) {
    const glm::ivec2 size(40 + static_cast<int>(seed % 7) * 13, 30 + static_cast<int>(seed % 5) * 17);
    Raster lanes, integers(SCALAR_SPANS);
    DrawScene(lanes, seed, size);
    DrawScene(integers, seed, size);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        ASSERT_EQ(lanes.Row(y)[x], integers.Row(y)[x]) << "pixel (" << x << ", " << y << ") of scene " << seed;
      }
    }
  }
}

// A figure as most pictures are: a blob of texels in a clear frame, with a clear hole in it.
Picture MakeFigure(Dice& dice, int width, int height) {
  Picture picture = MakePicture(dice, width, height);
  const Vec2 centre(dice.Between(0.3f, 0.7f) * width, dice.Between(0.3f, 0.7f) * height);
  const Vec2 radius(dice.Between(0.1f, 0.4f) * width, dice.Between(0.1f, 0.4f) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Vec2 at = (Vec2(x, y) + 0.5f - centre) / radius;
      const float distance = glm::length(at);
      if (distance > 1 || distance < 0.3f) picture.texels[static_cast<std::size_t>(y) * width + x] = 0;
    }
  }
  return picture;
}

// Triangles given the bounds of the texels that are not clear leave out only pixels that read none of them, so
// that blended figures, turned and scaled every way, draw the same pixels as without the bounds.
TEST(RasterTest, BoundsOfFiguresLeaveTheirPixelsAsTheyAre) {
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    Dice dice(seed + 1000);
    Picture figure = MakeFigure(dice, 20 + dice.Below(60), 20 + dice.Below(60));
    FilledBounds bounds;
    Raster::Image bounded = figure.image;
    bounded.bounds = &bounds;
    const glm::ivec2 size = seed % 2 ? glm::ivec2(240, 135) : glm::ivec2(640, 360);
    Raster plain, trimmed;
    for (Raster* raster : {&plain, &trimmed}) {
      raster->Resize(size);
      raster->Fill({0, 0, size.x, size.y}, {0.2f, 0.4f, 0.6f, 1});
    }
    for (int step = 0; step < 12; ++step) {
      const std::vector<DrawList::Vertex> triangles = Quad(dice);
      for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const FilledBounds::Rect rect = FilledBounds::RectOf(&triangles[i], figure.image.width, figure.image.height);
        if (!bounds.Find(rect)) bounds.Add(rect, FilledBounds::Measure(figure.texels.data(), figure.image.width, rect));
      }
      const PixelRect scissor = Scissor(dice, size);
      plain.Draw(triangles, figure.image, scissor, true, {});
      trimmed.Draw(triangles, bounded, scissor, true, {});
    }
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        ASSERT_EQ(plain.Row(y)[x], trimmed.Row(y)[x]) << "pixel (" << x << ", " << y << ") of scene " << seed;
      }
    }
  }
}

// A picture drawn upright at its own size, whose texels that are not clear are columns 10 to 19 of rows 4 to 5.
struct Upright {
  static constexpr int SIZE = 32;
  std::vector<std::uint32_t> texels = std::vector<std::uint32_t>(SIZE * SIZE, 0);
  FilledBounds bounds;
  Raster::Image image{texels.data(), SIZE, SIZE, &bounds};
  std::vector<DrawList::Vertex> triangles;

  Upright() {
    for (int y = 4; y < 6; ++y) {
      for (int x = 10; x < 20; ++x) texels[y * SIZE + x] = 0xff204080;
    }
    // Pixel (x, y) of a frame as large as the screen shows texel (x, y), from 2 to 29, so that no texel is clamped.
    const Vec2 low(2), high(SIZE - 2), uvLow = low / float{SIZE}, uvHigh = high / float{SIZE};
    const std::array<DrawList::Vertex, 4> corners{{{low, uvLow, DrawList::NO_TINT},
                                                   {{high.x, low.y}, {uvHigh.x, uvLow.y}, DrawList::NO_TINT},
                                                   {high, uvHigh, DrawList::NO_TINT},
                                                   {{low.x, high.y}, {uvLow.x, uvHigh.y}, DrawList::NO_TINT}}};
    triangles = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
  }
  raster::Triangle Triangle(std::size_t first) const {
    return raster::Triangle(&triangles[first], glm::ivec2(SCREEN_SIZE), image);
  }
};

TEST(RasterTest, BoundsLeaveOutTheClearEndsOfRows) {
  Upright picture;
  const FilledBounds::Rect rect = FilledBounds::RectOf(picture.triangles.data(), Upright::SIZE, Upright::SIZE);
  EXPECT_EQ(rect, (FilledBounds::Rect{0, 0, Upright::SIZE, Upright::SIZE}));  // two texels more all round
  // Not known yet: all of the span.
  EXPECT_EQ(picture.Triangle(0).Filled(5, 0, 30), std::pair(0, 30));

  const FilledBounds::Octagon octagon = FilledBounds::Measure(picture.texels.data(), Upright::SIZE, rect);
  // Texel centres 10.5 to 19.5 across and 4.5 to 5.5 up, and a footprint's reach more.
  EXPECT_FLOAT_EQ(octagon.low[0], 10.5f - 1.25f);
  EXPECT_FLOAT_EQ(octagon.high[0], 19.5f + 1.25f);
  EXPECT_FLOAT_EQ(octagon.low[1], 4.5f - 1.25f);
  EXPECT_FLOAT_EQ(octagon.high[3], 19.5f - 4.5f + 2.25f);
  picture.bounds.Add(rect, octagon);
  // Pixel 9 reads texels 9 and 10, pixel 20 is kept for safety's sake, and rows 3 and 6 read rows 4 and 5.
  const auto filled = [](int y, int from, int to) {
    const int first = std::max(from, 9), end = std::min(to, 21);
    return y >= 3 && y <= 6 && first < end ? std::pair(first, end) : std::pair(from, from);
  };
  int kept = 0;
  for (const std::size_t first : {0u, 3u}) {
    const raster::Triangle triangle = picture.Triangle(first);
    for (int y = 0; y < Upright::SIZE; ++y) {
      const auto [from, to] = triangle.Span(y, 0, Upright::SIZE);
      auto got = triangle.Filled(y, from, to);
      if (got.first >= got.second) got = {from, from};
      EXPECT_EQ(got, filled(y, from, to)) << "row " << y << " of triangle " << first / 3;
      kept += got.second - got.first;
    }
  }
  EXPECT_EQ(kept, 4 * 12);
}

TEST(RasterTest, BoundsOfAClearPictureLeaveOutEveryPixel) {
  Upright picture;
  std::ranges::fill(picture.texels, 0);
  const FilledBounds::Rect rect = FilledBounds::RectOf(picture.triangles.data(), Upright::SIZE, Upright::SIZE);
  picture.bounds.Add(rect, FilledBounds::Measure(picture.texels.data(), Upright::SIZE, rect));
  const raster::Triangle triangle = picture.Triangle(0);
  const auto [from, to] = triangle.Span(5, 0, Upright::SIZE);
  ASSERT_LT(from, to);
  const auto [first, end] = triangle.Filled(5, from, to);
  EXPECT_GE(first, end);
}

}  // namespace
