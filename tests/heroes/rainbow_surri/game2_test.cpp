/*
 * Sends bubbles and crows to Surri one by one and checks the bottles, the level and her stun. Meet
 * creates a flyer right on her and gives it three frames to touch; Catch repeats that for one
 * colour and then waits 1.7 seconds before results are read.
 */
#include "heroes/rainbow_surri/game2_actor.h"
#include "support/hero_test.h"

namespace {

using Actor = RainbowSurri_Game2_Actor;
using Flight = RainbowSurri_Game2;

// Surri waits above all that flies by, so she meets only what a test sends her.
class BubblesTest : public HeroTest {
 protected:
  BubblesTest() {
    RunFor(1.6f);
    surri->SetPosition({100, 650});
  }

  Ref<Node> Meet(const std::string& flyer) {
    const Ref<Node> node = Node::Instantiate("Templates/Game/Rainbow" + flyer, game->GetNode());
    node->SetPosition(surri->Position());
    Step(3);
    return node;
  }

  void Catch(const std::string& color, int count) {
    for (int i = 0; i < count; ++i) Meet("Bubble" + color);
    RunFor(1.7f);
  }

  Ref<Flight> game = Enter<Flight>(EheroType::RainbowSurri);
  Ref<Node> surri = Named(game, "Surri");
  Ref<Actor> actor = surri->Get<Actor>();
};

TEST_F(BubblesTest, TwentyFillABottleOnceAndLaterOnesDoNotCount) {
  Catch("Red", 14);
  EXPECT_EQ(game->Level(), Flight::ELevel::Easy);
  Catch("Red", 5);
  EXPECT_EQ(game->Level(), Flight::ELevel::Normal);
  EXPECT_FALSE(Flight::isBubbleComplete[Actor::Red]);
  EXPECT_EQ(actor->BottleFill(Actor::Green), 0);

  // 14 + 5 + 3 makes 22, so the bottle passes its twenty within this batch. The two bubbles after
  // it leave the count at 22.
  Catch("Red", 3);
  EXPECT_TRUE(Flight::isBubbleComplete[Actor::Red]);
  EXPECT_EQ(TimesPlayed("eff_game2_full"), 1);
  Catch("Red", 2);
  EXPECT_EQ(Flight::currentBubbleCount, 22);
}

TEST_F(BubblesTest, ACrowStunsHerForTwoSecondsInWhichBubblesPassThrough) {
  Meet("Crow");
  RunFor(1.7f);
  // Destroyed at once, or it would still lie on her when the stun ends and be caught after all.
  Meet("BubbleBlue")->Destroy();
  EXPECT_EQ(TimesPlayed("eff_game2_pop"), 0);
  RunFor(0.3f);
  Catch("Blue", 1);
  // One bubble of the twenty that fill a bottle: 1 / 20 = 0.05.
  EXPECT_FLOAT_EQ(actor->BottleFill(Actor::Blue), 0.05f);
}

TEST_F(BubblesTest, MissedBubblesDoNotPileUp) {
  RunFor(120);
  EXPECT_LT(Visible(game, ETag::Collect).size(), 20u);
}

TEST_F(BubblesTest, ABubbleMetOnTheWayOutLeavesNoReminderInTheNextGame) {
  for (const char* color : {"Green", "Blue", "Red"}) Catch(color, 20);
  EXPECT_EQ(game->Level(), Flight::ELevel::VeryHard);
  ASSERT_TRUE(RunUntil([&] { return TimesPlayed("eff_turntoscreen") == 1; }, 3));
  // The three bottles are full and the sound of leaving has been heard, so this bubble comes too
  // late to count. The 15 seconds after it give a reminder time to show up.
  Meet("BubbleRed");
  RunFor(15);
  EXPECT_EQ(TimesPlayed("music_11"), 1);
  EXPECT_EQ(TimesPlayed("narr_rainbowwitchsurri_game2_02"), 0);
}

}  // namespace
