/*
 * Drags stickers from a bar onto their outlines to build a bridge, then follows the slow motion
 * and the walk to the castle. The board lays its stickers out and blinks the outlines before
 * normal play, which is why many tests first run 2.1 seconds. A drag moves a copy and not the
 * sticker in the bar, so checks look at the bar sticker, the copy and the outline separately. The
 * last tests repeat a drag with a banner on the screen, under two heroes.
 */
#include "heroes/ice_princess_wenzi/game4.h"

#include "core/shell_state.h"
#include "heroes/ice_princess_wenzi/ice_test.h"
#include "heroes/shared/sticker_board.h"

namespace {

class BridgeTest : public IceTest<IcePrincessWenzi_Game4> {
 protected:
  StickerBoard& Board() const { return *Named(game, "StickerBoard")->Get<StickerBoard>(); }

  void Place(int number, Vec2 slip = {}) {
    Drag(OnScreen(Board().BarSticker(number)), OnScreen(Board().Outline(number)) + slip, 0.3f);
  }
};

TEST_F(BridgeTest, APressBeforeTheStickersAreLaidOutPicksNothing) {
  Board().GetNode().SetActive(false);
  RunFor(3);
  const Vec2 sticker = OnScreen(Board().BarSticker(0));
  Board().GetNode().SetActive(true);
  // Shifts the bar by the sticker's distance from the finger, so the press lands on it in the very
  // moment the board comes back.
  Board().Bar()->Translate(Vec2(640, 300) - sticker);
  Press({640, 300});
  EXPECT_FALSE(Board().Picked());
}

// The gesture judges the press by the copy's collider, which must cover the whole reach of a pick.
TEST_F(BridgeTest, APressAtTheEdgeOfTheReachDragsTheSticker) {
  RunFor(2.1f);
  // The slanted slip is about 53.7 long, so the three presses lie at nearly the same distance from
  // the centre.
  for (const Vec2 slip : {Vec2(54, 0), Vec2(0, -54), Vec2(-38, 38)}) {
    Press(OnScreen(Board().BarSticker(0)) + slip);
    MoveTo({640, 500}, 0.2f);
    EXPECT_EQ(Board().Picked(), Board().Copy(0));
    // The copy centres itself under the finger, so the slip of the press must not remain while
    // dragging.
    EXPECT_LT(glm::distance(OnScreen(Board().Copy(0)), Vec2(640, 500)), 0.1f) << slip.x << " " << slip.y;
    Release();
  }
  EXPECT_EQ(TimesPlayed("eff_fail"), 3);
}

TEST_F(BridgeTest, AMissGoesBackToTheBarAndAPlacedStickerStaysPut) {
  RunFor(2.1f);
  Place(2, {0, 200});
  EXPECT_EQ(TimesPlayed("eff_fail"), 1);
  EXPECT_FALSE(Board().Copy(2)->IsActive());
  EXPECT_EQ(Board().BarSticker(2)->Get<Renderer>()->color.a, 1);
  // A hint is due about three seconds after the miss: still silent at 2.9, heard by 3.1.
  RunFor(2.9f);
  EXPECT_EQ(TimesPlayed("eff_sticker"), 0);
  RunFor(0.2f);
  EXPECT_EQ(TimesPlayed("eff_sticker"), 1);

  // Released some 57 away it still counts, and the copy snaps to the goal.
  Place(2, {40, 40});
  const Vec2 goal = OnScreen(Board().Outline(2));
  // Tries to pull the placed sticker off and then to place it again; neither may move it or raise
  // the count.
  Drag(goal, {200, 600}, 0.3f);
  Place(2);
  EXPECT_EQ(Board().PlacedCount(), 1);
  EXPECT_EQ(OnScreen(Board().Copy(2)), goal);
  EXPECT_EQ(Board().Copy(2)->Get<Renderer>()->order, 12);
  EXPECT_FALSE(Board().Outline(2)->IsActive());
}

// The start-up ends by starting the relay, which this placement has started already.
TEST_F(BridgeTest, AStickerPlacedDuringTheBlinkLeavesOneRelayAndNoOutline) {
  RunFor(0.9f);
  Place(2);
  ASSERT_TRUE(Board().IsPlaced(2));
  ASSERT_EQ(TimesPlayed("narr_iceprincesswenzi_game4_05"), 0) << "the outlines still blink";
  RunFor(4);
  // A second relay would play the hint twice in this time.
  EXPECT_EQ(TimesPlayed("eff_sticker"), 1);
  EXPECT_FALSE(Board().Outline(2)->IsActive());
}

TEST_F(BridgeTest, TheLastStickerEndsTheHintsAndTheSlowMotionEndsBeforeTheWalk) {
  RunFor(2.1f);
  for (const int number : {3, 0, 4, 1, 2}) Place(number);
  EXPECT_TRUE(IsTouchLocked());
  // From here on a hint sound could come only from a relay that outlived the last sticker.
  playedSounds.clear();
  RunFor(3.3f);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
  EXPECT_FALSE(Named(game, "Castle")->IsActive());
  RunFor(3);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Named(game, "Castle")->IsActive());
  ASSERT_TRUE(RunUntil([&] { return gameEnds == 1; }, 7));
  EXPECT_NEAR(wenzi->X(), 590, 0.1f);
  EXPECT_EQ(TimesPlayed("eff_sticker") + TimesPlayed("narr_iceprincesswenzi_game4_03"), 0);
}

// The banner comes before the game starts.
class BridgeBannerTest : public BridgeTest, public testing::WithParamInterface<EheroType> {
 protected:
  // The banner has to be reported before the base enters the game, as the bar's place depends on
  // it. The 120 reported make a height of 60 here.
  void SetUp() override {
    ReportBanner(120);
    ASSERT_EQ(BannerHeight(), 60);
    BridgeTest::SetUp();
  }
};

TEST_P(BridgeBannerTest, TheBarClearsTheBannerAndAStickerStaysUnderTheFinger) {
  CarouselState::EcurrentHeroType = GetParam();
  if (GetParam() == EheroType::SherlockGumo) game->GetNode().SetY(0);  // his host lifts nothing
  RunFor(2.1f);
  const Vec2 sticker = OnScreen(Board().BarSticker(1)), goal = OnScreen(Board().Outline(1));
  // The sticker rests at 78 without a banner and moves up by the banner's 60.
  EXPECT_NEAR(sticker.y, 78 + 60, 0.1f);

  Press(sticker);
  MoveTo(goal + Vec2(0, 100), 0.2f);
  EXPECT_LT(glm::distance(OnScreen(Board().Copy(1)), goal + Vec2(0, 100)), 0.1f);
  Release();
  // Let go 100 from the goal it is still placed, whereas the miss tested earlier was 200 away.
  EXPECT_TRUE(Board().IsPlaced(1));
  EXPECT_LT(glm::distance(OnScreen(Board().Copy(1)), goal), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(BothHeroes, BridgeBannerTest,
                         testing::Values(EheroType::IcePrincessWenzi, EheroType::SherlockGumo));

}  // namespace
