/*
 * Tests a fight on a roof in which Wenzi throws webs at a goblin that halts behind a shield and
 * drops bombs. Most tests make webs directly on their target instead of throwing them, which gives
 * exact hit counts. The hits set how many bombs fall and when the game ends, and static flags
 * carry the news of a bomb or of the end to the game. Helpers wait for the shield to drop before
 * hitting, because webs count for nothing while it is up.
 */
#include "heroes/spider_wenzi/game3.h"

#include "heroes/shared/props.h"
#include "heroes/spider_wenzi/goblin.h"
#include "support/hero_test.h"

namespace {

using EFireLocation = SpiderWenzi_Game3::EFireLocation;

class RoofTest : public HeroTest {
 protected:
  RoofTest() { AwaitUnlock(); }

  // As a game that was left at the wrong moment leaves them.
  Ref<SpiderWenzi_Game3> EnterWithStaleNews() {
    // The flags are static and outlive a game. They are set before entering, so every test also
    // shows that the game clears them; otherwise it would start finished or with a flinch.
    SpiderWenzi_Game3::isCompleteGame = true;
    SpiderWenzi_Game3::isBombFire = EFireLocation::Left;
    return Enter<SpiderWenzi_Game3>(EheroType::SpiderWenzi);
  }

  Ref<Node> PutWebOn(NodeArg target) {
    const Ref<Node> web = MakeProp("wenzi_thrown_web", Named(game, "Webs"), target->Position());
    Step(2);
    return web;
  }

  // Takes the total wanted, not the number to add: at 29 hits, a call with 30 makes one web. All
  // webs are made in the same frame at his present place, and the steps let physics report them.
  void HitUntil(int hits) {
    ASSERT_TRUE(RunUntil([&] { return !IsShielded(); }));
    for (int i = goblin->TotalHitCount(); i < hits; ++i) MakeProp("wenzi_thrown_web", Named(game, "Webs"), Place());
    Step(2);
    ASSERT_EQ(goblin->TotalHitCount(), hits);
  }

  // Waits out a halt at which he drops some.
  int BombsOfNextDrop() {
    // Clears the sounds so that only this drop is counted. The line spoken at the halt marks its
    // start and the fall of the shield its end; by then each bomb has played its sound.
    playedSounds.clear();
    EXPECT_TRUE(RunUntil([&] { return TimesPlayed("narr_spiderwenzi_game2_2_05") > 0; }, 200));
    EXPECT_TRUE(RunUntil([&] { return !IsShielded(); }));
    return TimesPlayed("eff_game2_2pumpkinbumb1~2");
  }

  bool IsShielded() const { return goblin->GetNode().HasTag(ETag::SuperGoblin); }
  Vec2 Place() const { return goblin->GetNode().Position(); }

  // Declared first, because the members below look up their nodes in it.
  Ref<SpiderWenzi_Game3> game = EnterWithStaleNews();
  Ref<GreenGoblin> goblin = Named(game, "Goblin")->Get<GreenGoblin>();
  Ref<Node> bombs = Named(game, "Bombs");
};

TEST_F(RoofTest, SheThrowsUpwardsWithTheNearerHand) {
  const Ref<SkeletonAnimation> wenzi = Named(game, "Wenzi")->Get<SkeletonAnimation>();
  // At height 600 the clip changes between x 640 and 639. At x 1175, lowering the touch from 90 to
  // 80 changes clip 4 to clip 3, the one that a touch low in the middle gets too.
  const std::pair<Vec2, const char*> CASES[] = {
      {{640, 600}, "4"}, {{639, 600}, "5"}, {{1175, 90}, "4"}, {{1175, 80}, "3"}, {{640, 50}, "3"}};
  for (const auto& [touch, clip] : CASES) {
    Tap(touch);
    EXPECT_EQ(wenzi->Current()->Name(), clip) << touch.x << ", " << touch.y;
    RunFor(0.5f);
  }
}

TEST_F(RoofTest, ATapOnHimAtHisRightHandTurnIsNeverATapOnTheHomeButton) {
  ASSERT_TRUE(RunUntil([&] { return Place().x > 1129; }));
  // The point 56 to the left of and below the button's centre is the corner nearest to him. If his
  // collider reached it, one tap could mean both.
  const Vec2 buttonCorner = FindNode("HomeButton")->WorldPosition() - Vec2(56);
  const auto under = Physics::OverlapPointAll(buttonCorner);
  EXPECT_EQ(std::ranges::count(under, goblin->GetNode().Get<Collider>()), 0);
}

TEST_F(RoofTest, HitsSlowHimToAFloorAndWearOff) {
  const Ref<SkeletonAnimation> figure = goblin->GetNode().Get<SkeletonAnimation>();
  HitUntil(12);
  // Twelve hits slow him to 0.6, and 1.1 seconds without another one bring back full speed.
  EXPECT_NEAR(figure->timeScale, 0.6f, 0.001f);
  RunFor(1.1f);
  EXPECT_EQ(figure->timeScale, 1);
}

TEST_F(RoofTest, WebsBounceOffWhileHeHalts) {
  ASSERT_TRUE(RunUntil([&] { return IsShielded(); }));
  const Vec2 halt = Place();
  const Ref<Node> web = PutWebOn(goblin);
  RunFor(1);
  EXPECT_EQ(Place(), halt);
  // The web is gone, yet it has not been counted.
  EXPECT_EQ(goblin->TotalHitCount(), 0);
  EXPECT_FALSE(web->IsActive());
}

TEST_F(RoofTest, HeDropsMoreBombsFromTheThirtiethAndFiftiethHit) {
  // The values lie on both sides of each step: 29 hits give one bomb, 30 and 49 give three, 50
  // gives five.
  for (const auto& [hits, dropped] : {std::pair{29, 1}, {30, 3}, {49, 3}, {50, 5}}) {
    HitUntil(hits);
    EXPECT_EQ(BombsOfNextDrop(), dropped) << hits;
  }
}

TEST_F(RoofTest, ACaughtBombIsHarmlessAndAnotherMakesHerFlinchWithoutATouch) {
  ASSERT_EQ(BombsOfNextDrop(), 1);
  PutWebOn(bombs->Child(0));
  RunFor(3);
  EXPECT_FALSE(bombs->Child(0)->IsActive());
  EXPECT_EQ(TimesPlayed("eff_bomb"), 0);

  // This time the bomb is left alone and goes off; the flinch locks the touch for less than 0.9
  // seconds.
  ASSERT_TRUE(RunUntil([&] { return TimesPlayed("eff_bomb") == 1; }, 200));
  Step();
  EXPECT_TRUE(IsTouchLocked());
  RunFor(0.9f);
  EXPECT_FALSE(IsTouchLocked());
}

TEST_F(RoofTest, TheFiftyFifthHitEndsTheGameOnceAndKeepsTheLockThroughAFlinch) {
  HitUntil(54);
  EXPECT_EQ(TimesPlayed("narr_spiderwenzi_game2_2_10"), 0);
  // Asks for a flinch right before the last hits, so that its end falls into the closing scene.
  SpiderWenzi_Game3::isBombFire = EFireLocation::Right;
  // Goes from 54 past 55 in one go, so three hits arrive together and the end must still come only
  // once.
  HitUntil(57);
  RunFor(2);
  // A flinch alone would have unlocked the touch by now, so this lock belongs to the end of the
  // game.
  EXPECT_TRUE(IsTouchLocked());
  RunFor(5.5f);
  EXPECT_EQ(TimesPlayed("narr_spiderwenzi_game2_2_10"), 1);
  EXPECT_EQ(gameEnds, 1);
}

}  // namespace
