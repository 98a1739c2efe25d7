/*
 * Plays the star-throwing game against the prankster and the friends who appear on the roofs. Most
 * tests place a star right on a figure, which leaves aim out of the matter, and MeetPrankster hits
 * friends until he comes out. His gauge, the touch lock, the sounds and the game's static flags
 * then show how hits, attacks and freed roofs were handled.
 */
#include "heroes/bat_gumo/game3.h"

#include "heroes/bat_gumo/joker_blimo.h"
#include "support/hero_test.h"

namespace {

class ThrowingTest : public HeroTest {
 protected:
  static bool IsOut(Ref<Node> figure) { return figure->IsActive() && figure->Get<BoxCollider>()->IsEnabled(); }

  // A star that is simply there, so that no aim is needed.
  void Hit(Ref<Node> figure) {
    const Ref<Node> star = Build("{name: Shuriken, BoxCollider: {size: [4, 4]}}");
    star->SetWorldPosition(figure->WorldPosition());
    // The collision gets three frames to be noticed; then the star goes, so that it cannot take
    // part in a later hit.
    Step(3);
    star->Destroy();
    Step(2);
  }

  // Clears the roofs of friends until he comes out.
  void MeetPrankster() {
    // The limit counts rounds, not frames: a round is either one step or a whole hit of five. It
    // keeps a prankster who never appears from hanging the test.
    for (int frame = 0; frame < 60 * 120 && !IsOut(prankster); ++frame) {
      const auto friends = Visible(game, ETag::Enemy);
      const auto out = std::ranges::find_if(friends, IsOut);
      out == friends.end() ? Step() : Hit(*out);
    }
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_TRUE(IsOut(prankster));
  }

  float Gauge() const { return prankster->Get<JokerBlimo>()->CurrentHitCount(); }

  Ref<BatMan_Game3> game = Enter<BatMan_Game3>(EheroType::BatMan);
  Ref<Node> prankster = FindNode("Joker");
};

TEST_F(ThrowingTest, TwoHitsAreForgottenOnceHeHasSquirtedGumo) {
  // The second appearance is the proof: had the first two hits been kept, its first hit would be
  // the third and the gauge would drop below 1.
  for (int appearance = 0; appearance < 2; ++appearance) {
    MeetPrankster();
    Hit(prankster);
    Hit(prankster);
    EXPECT_NEAR(prankster->Get<Renderer>()->color.g, 0.6f, 0.001f);
    ASSERT_TRUE(RunUntil([&] { return !prankster->IsActive(); }));
    Tap(DESIGN_CENTER);
    EXPECT_EQ(TimesPlayed("eff_gaem3_badge"), 0);
    EXPECT_TRUE(BatMan_Game3::isEnemyExist[BatMan_Game3::Joker]);
    ASSERT_TRUE(RunUntil([] { return !IsTouchLocked(); }, 2));
  }
  EXPECT_EQ(Gauge(), 1);
}

TEST_F(ThrowingTest, AThirdHitCutsHisAttackShort) {
  MeetPrankster();
  Hit(prankster);
  Hit(prankster);
  // The touch lock marks the start of his attack, so the third hit lands in the middle of it.
  ASSERT_TRUE(RunUntil(IsTouchLocked));
  Hit(prankster);
  EXPECT_FALSE(IsTouchLocked());
  RunFor(1);
  EXPECT_EQ(TimesPlayed("narr_batgumo_game2_2_08"), 0);
  // Three hits take one of eight steps from the gauge: 1 - 1/8 = 0.875.
  EXPECT_EQ(Gauge(), 0.875f);
}

TEST_F(ThrowingTest, EightTimesThreeHitsBeatHimInSlowMotion) {
  for (int step = 0; step < 8; ++step) {
    // Time must run normally at the start of each round, so the slow motion can come only from the
    // last hit.
    EXPECT_EQ(Time::Scale(), 1);
    MeetPrankster();
    for (int hit = 0; hit < JokerBlimo::HITS_PER_STEP; ++hit) Hit(prankster);
  }
  EXPECT_EQ(Gauge(), 0);
  EXPECT_EQ(Time::Scale(), 0.2f);
  ASSERT_TRUE(RunUntil([&] { return gameEnds == 1; }));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ThrowingTest, AStarThatHitsSomethingAsItLeavesTheHandBouncesOffThere) {
  Step();
  AwaitUnlock();
  const Vec2 hand = InPanel({640, 340});
  // The wall surrounds the point where the star starts, so the two overlap from the first frame.
  Build("{name: Wall, BoxCollider: {size: [60, 60]}}")->SetWorldPosition(hand);
  Tap(InPanel({100, 100}));
  const auto stars = Visible(Named(game, "Stars"), [](Node& node) { return node.NameContains("Shuriken"); });
  ASSERT_EQ(stars.size(), 1u);
  const Ref<Node> star = stars.front();
  // The reference turns empty once the star is destroyed. A distance over 80 would mean that it
  // got past the wall, which reaches 30 to each side.
  EXPECT_TRUE(RunUntil([&] { return !star || glm::distance(star->WorldPosition(), hand) > 80; }, 1));
  EXPECT_FALSE(star) << "it flew on";
}

TEST_F(ThrowingTest, HeStandsStillWhileTheGameIsPaused) {
  MeetPrankster();
  // Pauses again and again, ten running frames apart, until his attack locks the touch, so that
  // different moments of his appearance are covered. The single step after the pause lets it take
  // hold before the position is noted.
  while (!IsTouchLocked()) {
    Util::PauseAll();
    Step();
    const Vec2 before = prankster->Position();
    Step(3);
    ASSERT_EQ(prankster->Position(), before);
    Util::ResumeAll();
    Step(10);
  }
}

TEST_F(ThrowingTest, FriendsKeepTheRoofsUntilOneIsHitAndANameThatIsNoSlotFreesNone) {
  const auto friendsOut = [&] { return std::ranges::count_if(Visible(game, ETag::Enemy), IsOut); };
  ASSERT_TRUE(RunUntil([&] { return friendsOut() == BatMan_Game3::BUILDING_COUNT; }, 600));
  RunFor(10);
  ASSERT_EQ(friendsOut(), BatMan_Game3::BUILDING_COUNT);

  const auto friends = Visible(game, ETag::Enemy);
  // A friend's name tells which roof it frees. With "7" roof 0 stays marked as taken, no new
  // friend comes, and two remain out.
  friends.at(0)->SetName("7");
  Hit(friends.at(0));
  ASSERT_TRUE(RunUntil([&] { return !friends.at(0); }, 4));
  RunFor(5);
  EXPECT_TRUE(BatMan_Game3::isBuildingExist[0]);
  EXPECT_EQ(friendsOut(), 2);

  Hit(friends.at(2));
  EXPECT_TRUE(RunUntil([] { return !BatMan_Game3::isBuildingExist[2]; }, 4));
}

}  // namespace
