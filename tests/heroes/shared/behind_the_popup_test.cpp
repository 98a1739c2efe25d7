// Whatever the finger does while the popup shows, the game is as it was once the popup has closed.

#include "heroes/rainbow_surri/game4.h"
#include "heroes/shared/sketch_book.h"
#include "heroes/shared/sticker_board.h"
#include "heroes/sherlock_gumo/game1.h"
#include "heroes/super_nuvaki/game2.h"
#include "support/hero_test.h"

namespace {

class BehindThePopupTest : public HeroTest {
 protected:
  void TogglePopup() {
    Input::PressBackKey();
    Step(2);
  }

  // The finger roams all over the screen, as a child's would while the grown-up reads the popup.
  void Roam() {
    for (const Vec2 point : {Vec2(200, 200), Vec2(1100, 600), Vec2(640, 360), Vec2(300, 550)}) MoveTo(point, 0.2f);
  }
};

TEST_F(BehindThePopupTest, ADraggedStickerNeitherMovesNorLandsThere) {
  const Ref<SherlockGumo_Game1> game = Enter<SherlockGumo_Game1>(EheroType::SherlockGumo);
  AwaitUnlock();
  const StickerBar& board = *game->GetNode().GetInChildren<StickerBar>();
  ASSERT_TRUE(RunUntil([&] { return board.Bar()->Y() > -1; }));
  RunFor(2.5f);
  const Vec2 sticker = OnScreen(board.BarSticker(0)), outline = OnScreen(board.Outline(0));
  const Vec2 halfway = (sticker + outline) / 2.0f;

  // Held through the popup, it goes on from where it was.
  Press(sticker);
  MoveTo(halfway, 0.2f);
  const Vec2 held = board.Copy(0)->Position();
  TogglePopup();
  Roam();
  MoveTo(outline, 0.2f);
  EXPECT_EQ(board.Copy(0)->Position(), held);
  MoveTo(halfway);
  TogglePopup();
  EXPECT_EQ(board.Copy(0)->Position(), held);
  EXPECT_EQ(board.PlacedCount(), 0);

  // Let go on its outline under the popup, it goes back to the bar.
  MoveTo(outline, 0.2f);
  TogglePopup();
  Release();
  TogglePopup();
  RunFor(0.5f);
  EXPECT_EQ(board.PlacedCount(), 0);
  EXPECT_FALSE(board.Copy(0)->IsActive());
  EXPECT_TRUE(board.Outline(0)->IsActive());
  EXPECT_EQ(board.BarSticker(0)->Get<Renderer>()->color, WHITE);
  EXPECT_EQ(TimesPlayed("eff_success"), 0);

  Drag(sticker, outline, 0.3f);
  EXPECT_EQ(board.PlacedCount(), 1);
}

TEST_F(BehindThePopupTest, ScratchingErasesNothingThere) {
  const Ref<RainbowSurri_Game4> game = Enter<RainbowSurri_Game4>(EheroType::RainbowSurri);
  const Ref<SketchBook_K> book = game->GetNode().GetInChildren<SketchBook_K>();
  RunFor(1.6f);
  Press({400, 300});
  MoveTo({700, 300}, 0.3f);
  const float erased = book->eraseProgress();
  const std::vector<Pixel> shown = book->sketchTexture->Pixels();
  ASSERT_GT(erased, 0);

  TogglePopup();
  Roam();
  EXPECT_EQ(book->eraseProgress(), erased);
  TogglePopup();
  MoveTo({700, 500}, 0.3f);
  EXPECT_EQ(book->eraseProgress(), erased) << "the stroke ended with the popup";
  EXPECT_EQ(book->sketchTexture->Pixels(), shown);

  Release();
  Drag({400, 500}, {700, 500}, 0.3f);
  EXPECT_GT(book->eraseProgress(), erased);
}

TEST_F(BehindThePopupTest, AHeldBeamNeitherGrowsNorLetsGoThere) {
  const Ref<SuperNuvaki_Game2> game = Enter<SuperNuvaki_Game2>(EheroType::SuperNuvaki);
  const Ref<Node> hero = Named(game, "Hero"), enemy = Named(game, "Meteor");
  ASSERT_TRUE(PlayUntil([&] { return game->LocationStep() == SuperNuvaki_Game2::ELocationStep::Laiser; }));
  ASSERT_TRUE(RunUntil([&] { return !Named(game, "Guide")->IsActive(); }));
  const float start = enemy->X();
  Press(hero->Position());
  RunFor(1);
  TogglePopup();
  const float shoved = enemy->X();
  ASSERT_GT(shoved, start);

  Roam();
  RunFor(3);
  EXPECT_EQ(enemy->X(), shoved);
  MoveTo(hero->Position());
  TogglePopup();

  // Of its two and a half seconds, one was held before the popup.
  RunFor(1.35f);
  EXPECT_FALSE(IsTouchLocked());
  RunFor(0.25f);
  EXPECT_TRUE(IsTouchLocked()) << "the hold is taken up where it was";
}

}  // namespace
