#include "engine/render/damage.h"

#include <gtest/gtest.h>

namespace {

constexpr glm::ivec2 SIZE{1280, 720};

bool Covers(const std::vector<PixelRect>& rects, glm::ivec2 pixel) {
  return std::ranges::any_of(rects, [&](const PixelRect& r) {
    return pixel.x >= r.x && pixel.x < r.x + r.width && pixel.y >= r.y && pixel.y < r.y + r.height;
  });
}

// One frame with a small square drawn at each of `places`, summed up by `what`.
std::vector<PixelRect> Frame(Damage& damage, const std::vector<Vec2>& places, std::uint64_t what) {
  damage.Begin(SIZE, 1);
  damage.Add(1, {{0, 0}, {1280, 720}});  // the same backdrop each time
  for (const Vec2 place : places) damage.Add(what, {place, place + Vec2(4)});
  return damage.End();
}

TEST(DamageTest, FindsOnlyWhatChangedInAFewRectanglesThatNeverOverlap) {
  Damage damage;
  std::vector<Vec2> confetti;
  for (int i = 0; i < 150; ++i) confetti.emplace_back((i * 397) % 1270, (i * 211) % 710);
  const std::vector<PixelRect> first = Frame(damage, confetti, 2);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].width * first[0].height, SIZE.x * SIZE.y);
  EXPECT_TRUE(Frame(damage, confetti, 2).empty());

  const std::vector<PixelRect> moved = Frame(damage, confetti, 3);
  EXPECT_LE(moved.size(), 6u);
  for (const Vec2 place : confetti) EXPECT_TRUE(Covers(moved, glm::ivec2(place) + 2)) << place.x << ' ' << place.y;
  for (std::size_t i = 0; i < moved.size(); ++i) {
    for (std::size_t j = i + 1; j < moved.size(); ++j) {
      const PixelRect a = moved[i], b = moved[j];
      EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height);
    }
  }

  const std::vector<PixelRect> one = Frame(damage, {{600, 300}}, 3);  // the rest went, this one stayed
  EXPECT_TRUE(Covers(one, {20, 20}));
  damage.Forget();
  EXPECT_EQ(Frame(damage, {{600, 300}}, 3).size(), 1u);
}

TEST(DamageTest, ACoverHidesOnlyTheTilesWhosePixelsItCoversWhole) {
  struct Case {
    Rect cover;
    PixelRect part;
    std::uint32_t hidden;
  };
  for (const auto& [cover, part, hidden] : std::initializer_list<Case>{
           {{{64, 64}, {192, 128}}, {64, 64, 128, 64}, 5},        // on the tiles' edges
           {{{64.5f, 64}, {192, 128}}, {64, 64, 128, 64}, 0},     // the first column's centres half a pixel out
           {{{64.4f, 64}, {192, 128}}, {64, 64, 128, 64}, 5},     // inside every centre still
           {{{64, 64}, {192, 128}}, {64, 64, 160, 64}, 0},        // the part reaches past it
           {{{1270, 700}, {1300, 800}}, {1248, 704, 32, 16}, 0},  // the last tiles, cut short by the edge
           {{{1240, 700}, {1300, 800}}, {1248, 704, 32, 16}, 5},
       }) {
    Damage damage;
    damage.Begin(SIZE, 1);
    damage.Cover(hidden > 0 ? hidden : 5, cover);
    damage.End();
    EXPECT_EQ(damage.HiddenIn(part), hidden > 0 ? std::optional(hidden) : std::nullopt)
        << cover.min.x << ' ' << part.width;
  }
  {
    Damage damage;  // the first thing drawn hides nothing drawn, but the scene's colour
    damage.Begin(SIZE, 1);
    damage.Cover(0, {{0, 0}, {640, 720}});
    damage.End();
    EXPECT_EQ(damage.HiddenIn({0, 0, 320, 320}), 0u);
    EXPECT_EQ(damage.HiddenIn({0, 0, 660, 320}), std::nullopt);
  }

  Damage damage;
  const auto frame = [&](Vec2 under) {
    damage.Begin(SIZE, 1);
    damage.Cover(1, {{0, 0}, {640, 720}});
    damage.Add(7, {under, under + Vec2(10)}, 0);
    damage.Add(8, {{0, 0}, {640, 720}}, 1);
    return damage.End();
  };
  frame({100, 100});
  EXPECT_TRUE(frame({300, 300}).empty()) << "what moves under the cover changes nothing";
  EXPECT_FALSE(frame({700, 300}).empty());
}

}  // namespace
