// The raster on its own, with no engine around it, so that it can be built for other processors and run there.

#include "engine/render/raster.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/spans.h"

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

}  // namespace
