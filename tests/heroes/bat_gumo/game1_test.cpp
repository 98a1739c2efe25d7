/*
 * Plays the sticker game by dragging from the top sticker's place to the car, and checks the
 * count, the sounds and the end of the game. The fixture enters the game directly, and most tests
 * wait for the touch lock to open before they drag. The last test instead plays from the opening
 * through to the third game, to see what became of the stickers.
 */
#include "heroes/bat_gumo/game1.h"

#include "shell/hero_scene/openning.h"
#include "support/hero_test.h"

namespace {

constexpr Vec2 TOP_STICKER{103, 615};
constexpr Vec2 ON_CAR{700, 270};

class StickerCarTest : public HeroTest {
 protected:
  // Each drag starts at the same point, so the next sticker must have moved up there by then.
  void Stick(int count) {
    for (int sticker = 0; sticker < count; ++sticker) Drag(TOP_STICKER, ON_CAR, 0.2f);
  }

  Ref<BatMan_Game1> game = Enter<BatMan_Game1>(EheroType::BatMan);
};

TEST_F(StickerCarTest, OnlyADropOnTheCarAfterTheDemonstrationCounts) {
  RunFor(4.6f);
  // This drop lands on the car but comes too early, while the one after the unlock misses the car;
  // neither may count.
  Stick(1);
  AwaitUnlock();
  Drag(TOP_STICKER, {600, 620}, 0.2f);
  EXPECT_EQ(game->StickerAttachCount(), 0);
  EXPECT_EQ(TimesPlayed("eff_success"), 0);
  EXPECT_FALSE(FindNode("CarLine")->IsActive());

  Stick(1);
  EXPECT_EQ(game->StickerAttachCount(), 1);
  const Ref<Node> placed = FindNode("ParkedCar")->Child(3);
  EXPECT_LT(glm::distance(placed->WorldPosition(), InPanel(ON_CAR)), 1);
  EXPECT_FALSE(placed->Get<Collider>()) << "it would catch the next drops";
}

TEST_F(StickerCarTest, TheSkipButtonComesOnceWithTheSecondSticker) {
  AwaitUnlock();
  // The values are the plays expected after the first, second and third sticker: none, one, and
  // still one.
  for (const int drops : {0, 1, 1}) {
    Stick(1);
    RunFor(1.2f);
    EXPECT_EQ(TimesPlayed("eff_game1_v"), drops);
  }
  Tap(FindNode("Skip"));
  EXPECT_TRUE(RunUntil([&] { return gameEnds == 1; }));
}

TEST_F(StickerCarTest, TheEighthStickerEndsTheGameOnceEvenWithTheSkipButton) {
  AwaitUnlock();
  Stick(BatMan_Game1::STICKER_COUNT - 1);
  EXPECT_FALSE(IsTouchLocked());
  Stick(1);
  EXPECT_EQ(TimesPlayed("narr_batgumo_game1_03"), 1);
  // The skip button is pressed when the ending is already under way; it must neither repeat the
  // narration nor end the game again.
  game->SkipButtonCall();
  RunFor(14);
  EXPECT_EQ(TimesPlayed("narr_batgumo_game1_03"), 1);
  EXPECT_EQ(gameEnds, 1);
}

using NightGumoTest = HeroTest;

TEST_F(NightGumoTest, TheStickersRideInTheirOrderAllTheWayToTheSquare) {
  Enter<Openning>(EheroType::BatMan);
  ASSERT_TRUE(PlayUntil([] { return FindNode("Game3")->IsActive() && !IsTouchLocked(); }, 400));
  const auto stickers = FindNode("ArrivingCar")->GetAllInChildren<SpriteRenderer>();
  ASSERT_EQ(std::ssize(stickers), FindNode("Game1")->Get<BatMan_Game1>()->StickerAttachCount());
  // The first sticker is drawn at order 6 and each following child one higher, so two stickers
  // never share an order.
  int order = 6;
  for (const Ref<SpriteRenderer>& sticker : stickers) {
    EXPECT_EQ(sticker->order, order++);
    EXPECT_EQ(sticker->Mask(), MaskMode::Inside);
  }
}

}  // namespace
