/*
 * Throws ice balls at a wave that ducks and stands up in turn, and counts the hits that push it
 * through three stages. The wave's collider is enabled while it can be hit, so the tests take
 * their timing from it. Hits are made by dropping a ball into the standing wave, which leaves the
 * throwing rules to their own tests.
 */
#include "heroes/ice_princess_wenzi/game2.h"

#include "heroes/ice_princess_wenzi/game2_wave.h"
#include "heroes/ice_princess_wenzi/ice_test.h"

namespace {

class WaveTest : public IceTest<IcePrincessWenzi_Game2> {
 protected:
  Ref<Node> Wave() const { return Named(game, "Wave"); }
  IcePrincessWenzi_Game2_Wave& Rules() const { return *Wave()->Get<IcePrincessWenzi_Game2_Wave>(); }

  void AwaitOpen(bool isOpen) {
    ASSERT_TRUE(RunUntil([&] { return Wave()->Get<Collider>()->IsEnabled() == isOpen; }));
  }

  // Puts a ball into the wave, as a throw would.
  void Hit() {
    AwaitOpen(true);
    const Ref<Node> ball = Node::Instantiate("Templates/Game/IceBall", game->GetNode());
    ball->SetPosition(Wave()->Position() + Vec2(0, 200));
    ASSERT_TRUE(RunUntil([&] { return !ball->IsActive(); }, 2));
  }
};

TEST_F(WaveTest, OnlyATapInsideTheWindowThrows) {
  for (const auto& [degrees, throws] : {std::pair{-16.0f, 0}, {-15.0f, 1}, {29.0f, 1}, {30.0f, 0}}) {
    playedSounds.clear();
    Tap(Toward(degrees, 300));
    EXPECT_EQ(TimesPlayed("eff_game2_iceball"), throws) << degrees;
  }
}

TEST_F(WaveTest, ABallPassesTheDuckingWaveAndPushesTheStandingOne) {
  // Waiting for open and then closed catches the start of a duck, which leaves the ball time to
  // pass before the wave stands again.
  AwaitOpen(true);
  AwaitOpen(false);
  Tap(Vec2(950, 300));
  AwaitOpen(true);
  EXPECT_EQ(Rules().Hits(), 0);
  EXPECT_THAT(Visible(game, ETag::Laiser), testing::IsEmpty());

  Tap(Vec2(987 - 230, 300));  // the ball reaches the front of the wave, 200 to the left of it
  RunFor(0.7f);
  EXPECT_EQ(Rules().Hits(), 1);
  // One hit moves the wave 18 to the right of its home at 987.
  EXPECT_NEAR(Wave()->X(), 987 + 18, 0.1f);
}

TEST_F(WaveTest, TheStagesNeedTheirHitsAndALateBallIsIgnored) {
  int stage = 0;
  for (const int need : {8, 18, 25}) {
    AwaitUnlock();
    EXPECT_NEAR(Wave()->X(), 987, 0.5f);
    EXPECT_FLOAT_EQ(Wave()->Scale().x, stage == 0 ? 1 : 1.2f);
    for (int hit = 1; hit < need; ++hit) Hit();
    EXPECT_EQ(Rules().Stage(), stage);
    // The deciding hit is made just after the wave opens, so its collider is still enabled below
    // and the late ball really meets it.
    AwaitOpen(false);
    Hit();
    EXPECT_EQ(Rules().Stage(), ++stage);
  }

  ASSERT_TRUE(Wave()->Get<Collider>()->IsEnabled());
  Node::Instantiate("Templates/Game/IceBall", Wave())->SetPosition({0, 200});
  RunFor(5);
  // The stages need 51 hits in all; the late ball must not add a sound.
  EXPECT_EQ(TimesPlayed("eff_game2_icehit"), 8 + 18 + 25);
  EXPECT_EQ(TimesPlayed("eff_gaem2_end"), 1);
  EXPECT_TRUE(FindNode("Game3")->IsActive());
}

}  // namespace
