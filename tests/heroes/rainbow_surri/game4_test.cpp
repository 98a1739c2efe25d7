/*
 * Scratches the sketch off the painting and checks both the progress and the pixels of the
 * overlay's texture. The fixture waits 1.6 seconds after entering; the tests then press and move a
 * finger, where a move without a duration is one jump and a move with one is a gradual stroke.
 */
#include "heroes/rainbow_surri/game4.h"

#include "support/hero_test.h"

namespace {

constexpr Vec2 ON_THE_RAINBOW{686, 470};
constexpr Vec2 OVERLAY_CORNER{266, 144};

class PaintingTest : public HeroTest {
 protected:
  PaintingTest() { RunFor(1.6f); }

  // As it is shown, not as it is counted.
  bool IsErased(Vec2 point) const {
    // The overlay's corner is taken off to get from the screen to the texture: (686, 470) becomes
    // pixel (420, 326). Pixels lie row by row, and an alpha of 0 means erased.
    const glm::ivec2 pixel(point - OVERLAY_CORNER);
    return book->sketchTexture->Pixels().at(pixel.x + pixel.y * book->sketchTexture->Width()).a == 0;
  }

  Ref<RainbowSurri_Game4> game = Enter<RainbowSurri_Game4>(EheroType::RainbowSurri);
  Ref<SketchBook_K> book = game->GetNode().GetInChildren<SketchBook_K>();
  Ref<Node> surri = Named(game, "Surri");
};

TEST_F(PaintingTest, SmallMovesAddUpAndAFastStrokeLeavesNoGaps) {
  Press(ON_THE_RAINBOW);
  EXPECT_TRUE(IsErased(ON_THE_RAINBOW + Vec2(45, 0)));
  // (45, 45) is about 64 from the centre, while the point erased above is 45 away.
  EXPECT_FALSE(IsErased(ON_THE_RAINBOW + Vec2(45, 45))) << "the brush is round";

  const float atTouchDown = book->eraseProgress();
  MoveTo(ON_THE_RAINBOW + Vec2(10, 0), 0.1f);
  EXPECT_EQ(book->eraseProgress(), atTouchDown);
  // This step is just 3 long, but it ends 13 from the touch, so the distance is measured from the
  // last erasing and not from the last move.
  MoveTo(ON_THE_RAINBOW + Vec2(13, 0));
  EXPECT_GT(book->eraseProgress(), atTouchDown);

  // Takes away the changes so far, so that the next call reports the area of the long stroke
  // alone.
  book->sketchTexture->TakeChanges();
  MoveTo(ON_THE_RAINBOW + Vec2(213, 0));
  for (float x = 0; x < 213; x += 5) EXPECT_TRUE(IsErased(ON_THE_RAINBOW + Vec2(x, -40))) << x;
  const PixelRect uploaded = book->sketchTexture->TakeChanges();
  // The stroke runs 200 from 13 to 213, and the brush adds 101 across: 200 + 101 = 301 wide and
  // 101 high.
  EXPECT_EQ(uploaded.width, 301);
  EXPECT_EQ(uploaded.height, 101);
}

TEST_F(PaintingTest, StrokesMayLeaveTheOverlayButNotBeginOnAControlAndTheLockEndsThem) {
  Press({5, 5});
  for (const Vec2 corner : {Vec2(5, 715), Vec2(1150, 715), Vec2(1275, 5), Vec2(5, 5)}) MoveTo(corner, 0.2f);
  EXPECT_EQ(book->eraseProgress(), 0);

  // One locked frame is enough to end the stroke: the finger is still down afterwards, yet moving
  // over the rainbow erases nothing.
  LockTouch();
  Step();
  UnlockTouch();
  MoveTo(ON_THE_RAINBOW, 0.2f);
  EXPECT_EQ(book->eraseProgress(), 0);
  Release();

  Press(FindNode("HomeButton")->Position());
  ASSERT_TRUE(Ui::IsPointerOverControl());
  MoveTo(ON_THE_RAINBOW, 0.2f);
  MoveTo(ON_THE_RAINBOW + Vec2(100, 0), 0.2f);
  EXPECT_EQ(book->eraseProgress(), 0);
}

TEST_F(PaintingTest, SurriFollowsTheFingerExceptAtTheEdges) {
  Press({600, 300});
  MoveTo({300, 40});
  // She stands 90 to the right of and above the press at (600, 300). The move to (300, 40) is too
  // near the edge and leaves her there.
  EXPECT_EQ(surri->Position(), Vec2(690, 390));
  Release();
  EXPECT_EQ(surri->Position(), Vec2(1087, 158));
}

TEST_F(PaintingTest, EightyFivePercentCompletesItOnce) {
  Press({260, 170});
  // The rows are 20 apart, far less than the brush is wide, so no strips remain between them and
  // the progress grows in small steps up to 0.85.
  for (float y = 170; book->eraseProgress() < 0.85f; y += 20) {
    ASSERT_EQ(Named(game, "Valley")->Get<Renderer>()->color.a, 0);
    MoveTo({260, y});
    MoveTo({1110, y}, 0.2f);
  }
  const float progress = book->eraseProgress();
  EXPECT_LT(progress, 0.87f);
  // The finger is still down and crosses the picture, but after completion the progress must not
  // change.
  MoveTo({686, 560}, 1.2f);
  EXPECT_EQ(book->eraseProgress(), progress);
  EXPECT_EQ(TimesPlayed("eff_game4_rainbowsuccess"), 0);

  RunFor(3.5f);
  EXPECT_EQ(TimesPlayed("eff_game4_rainbowsuccess"), 1);
  EXPECT_EQ(gameEnds, 1);
}

}  // namespace
