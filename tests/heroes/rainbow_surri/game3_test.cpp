/*
 * Leads the potion game to a chosen step and then tries the gestures that must not count beside
 * those that must: taps on a pouring bottle, materials dropped in the wrong place, and stirring.
 * Reach plays on until the step has come and touch is unlocked, and the tests then act with single
 * presses, moves and releases.
 */
#include "heroes/rainbow_surri/game3.h"

#include "support/hero_test.h"

namespace {

using Potion = RainbowSurri_Game3;

class PotionTest : public HeroTest {
 protected:
  void Reach(Potion::EStep step) {
    ASSERT_TRUE(PlayUntil([&] { return game->CurrentStep() == step; }));
    AwaitUnlock();
  }

  Ref<Potion> game = Enter<Potion>(EheroType::RainbowSurri);
  Ref<Node> material = Named(game, "Material");
};

TEST_F(PotionTest, APouringBottleTakesNoSecondTap) {
  RunFor(2.1f);
  // Eight taps 0.4 seconds apart all fall on the one bottle, and one pouring is all they may
  // cause.
  for (int tap = 0; tap < 8; ++tap) {
    Tap(Named(game, "Bottle"));
    RunFor(0.4f);
  }
  EXPECT_EQ(game->BottlesPoured(), 1);
}

TEST_F(PotionTest, AMaterialCountsOnlyWhenItIsDroppedInThePotInPlainView) {
  Reach(Potion::EStep::PotInMaterial);
  const Vec2 home = material->Position();
  Drag(home, {200, 400}, 0.3f);
  EXPECT_EQ(material->Position(), home);
  // A picked material may be drawn in another order, so going home includes getting its default
  // order back.
  EXPECT_EQ(material->Get<Renderer>()->order, Potion::DEFAULT_MATERIAL_SORTING_ORDER);

  Press(home);
  MoveTo(FindNode("HomeButton")->Position(), 0.3f);
  ASSERT_TRUE(Ui::IsPointerOverControl());
  Release();
  EXPECT_EQ(material->Position(), home) << "released over a control";

  Press(home);
  // The finger is over the pot, where a release would count; the popup alone makes the difference
  // here.
  MoveTo(Potion::POT_CENTER, 0.3f);
  Input::PressBackKey();
  Step(2);
  Release();
  EXPECT_EQ(material->Position(), home) << "released under the popup";
  EXPECT_EQ(game->MaterialsInPot(), 0);

  Input::PressBackKey();
  RunFor(1);
  Drag(home, Potion::POT_CENTER, 0.3f);
  EXPECT_EQ(game->MaterialsInPot(), 1);
}

TEST_F(PotionTest, TheDragsCallbacksDoNothingWithNothingPicked) {
  playedSounds.clear();
  game->PotInMaterialHintStartCallBack();
  game->PotInMaterialHintStopCallBack();
  game->PotInMaterialFailCallBack();
  game->PotInMaterialCompleteCallBack();
  EXPECT_EQ(game->MaterialsInPot(), 0);
  EXPECT_THAT(playedSounds, testing::IsEmpty());
}

TEST_F(PotionTest, NothingIsStirredUnderThePopup) {
  Reach(Potion::EStep::PotRolling);
  Press(Potion::POT_CENTER);
  MoveTo(Potion::POT_CENTER + Vec2(50, 0), 0.2f);
  const int stirs = game->Stirs();
  ASSERT_GT(stirs, 0);

  Input::PressBackKey();
  Step(2);
  MoveTo(Potion::POT_CENTER, 0.2f);
  EXPECT_EQ(game->Stirs(), stirs);

  Input::PressBackKey();
  Step(2);
  // The finger was not lifted since the first press, so the stirring resumes with the same hold
  // once the popup has closed.
  MoveTo(Potion::POT_CENTER + Vec2(50, 0), 0.2f);
  EXPECT_GT(game->Stirs(), stirs);
}

TEST_F(PotionTest, SevenHundredSidewaysMovesInsideThePotFinishThePotion) {
  Reach(Potion::EStep::PotRolling);
  Drag({200, 300}, {400, 300}, 0.5f);
  Press(Potion::POT_CENTER + Vec2(100, 0));
  // Straight up inside the pot: the contents turn from 0 to 45 degrees, the angle of (100, 100)
  // seen from the centre, but without sideways movement no stir is counted.
  MoveTo(Potion::POT_CENTER + Vec2(100, 100), 0.5f);
  RunFor(0.5f);
  EXPECT_EQ(game->Stirs(), 0);
  EXPECT_NEAR(Named(game, "Contents")->Rotation(), 45, 1);

  for (int stir = 1; stir <= 700; ++stir) {
    ASSERT_FALSE(IsTouchLocked()) << stir;
    // x switches between 1 and 0 while y stays at 50, so every call is one small sideways move.
    // The check before it shows that the lock does not come before the 700th.
    MoveTo(Potion::POT_CENTER + Vec2(stir % 2, 50));
  }
  EXPECT_TRUE(IsTouchLocked());
  for (const Ref<Node>& layer : Named(game, "WaterStepInMaterial")->Children()) {
    EXPECT_NEAR(layer->Get<Renderer>()->color.a, 0.93f, 0.02f);
  }
}

}  // namespace
