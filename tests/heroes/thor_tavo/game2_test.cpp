/*
 * Strikes characters that come up out of holes and checks levels, sounds, the strike border and
 * the finale. Strike waits for a newly risen character, taps it and waits for it to vanish; the
 * longer tests repeat it to reach a given level. Level and gauge are static members of the game,
 * so they outlive a single play and tests can reach them without an instance. The last test covers
 * the bookkeeping of taken slots by itself.
 */
#include "heroes/thor_tavo/game2.h"

#include "heroes/shared/touch_rules.h"
#include "heroes/thor_tavo/hole_monster.h"
#include "support/hero_test.h"

namespace {

using ELevel = ThorTavo_Game2::ELevel;

constexpr Vec2 BARE_GROUND{1050, 150};
constexpr Vec2 CLOUDS{640, 610};

class HammerTest : public HeroTest {
 protected:
  // Stops as the hammer lands on a character that has only just come up.
  void Strike(ETag tag) {
    // The collider sits on a child, while the tag is on its parent, so both nodes are asked.
    const auto isTarget = [tag](Node& node) { return node.Get<Collider>() && node.Parent()->HasTag(tag); };
    AwaitUnlock();
    std::vector<Ref<Node>> before = Visible(holes, isTarget);
    Ref<Node> target;
    ASSERT_TRUE(RunUntil(
        [&] {
          const auto now = Visible(holes, isTarget);
          for (const Ref<Node>& node : now) {
            if (std::ranges::count(before, node) == 0) target = node;
          }
          // Comparing with the previous look, not with the first, lets a character that went down
          // and came up again count as new.
          before = now;
          return static_cast<bool>(target);
        },
        120));
    Tap(target);
    ASSERT_TRUE(RunUntil([&] { return !target->IsActive(); }, 0.3f));
  }

  void StrikeMonsters(int count) {
    for (int i = 0; i < count; ++i) Strike(ETag::Collect);
  }

  void AwaitTurn() {
    Step();
    AwaitUnlock();
  }

  Ref<ThorTavo_Game2> game = Enter<ThorTavo_Game2>(EheroType::ThorTavo);
  Ref<Node> holes = Named(game, "Holes");
};

TEST_F(HammerTest, TheLevelRisesWithTheSixthThirteenthAndTwentySixthMonster) {
  AwaitTurn();
  for (int hits = 1; hits <= 26; ++hits) {
    Strike(ETag::Collect);
    RunFor(0.3f);
    // Each comparison adds one, so 5 hits give 0, 6 give 1, 13 give 2 and 26 give 3.
    ASSERT_EQ(static_cast<int>(ThorTavo_Game2::_currentLevel), (hits >= 6) + (hits >= 13) + (hits >= 26)) << hits;
  }

  game = Enter<ThorTavo_Game2>(EheroType::ThorTavo);
  AwaitTurn();
  EXPECT_EQ(ThorTavo_Game2::_currentLevel, ELevel::Eazy) << "a second play starts afresh";
  EXPECT_EQ(ThorTavo_Game2::currentGauge, 0);
}

TEST_F(HammerTest, AStruckFriendProtestsAndCountsForNothing) {
  AwaitTurn();
  Strike(ETag::Wrong);
  EXPECT_EQ(TimesPlayed("narr_thortavo_game2_05") + TimesPlayed("narr_thortavo_game2_06"), 1);
  EXPECT_EQ(ThorTavo_Game2::currentGauge, 0);
}

TEST_F(HammerTest, OnlyATapInsideTheBorderStrikes) {
  AwaitTurn();
  // These points lie exactly on the four limits, which do not count as inside; (101, 619) is one
  // unit within the border and does.
  for (const Vec2 point : {Vec2(100, 300), Vec2(1180, 300), Vec2(600, 100), Vec2(600, 620)}) Tap(point);
  EXPECT_EQ(TimesPlayed("eff_game2_electronic"), 0);
  Tap(Vec2(101, 619));
  Tap(BARE_GROUND);
  EXPECT_EQ(TimesPlayed("eff_game2_electronic"), 1) << "the second came during the first";
}

TEST_F(HammerTest, EveryoneWhoCanBeStruckIsWhollyInsideTheBorder) {
  AwaitTurn();
  int seen = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    Step();
    for (const Ref<Node>& character : Visible(holes, CanBeHit)) {
      const Rect box = character->Get<Collider>()->WorldBounds();
      // With two opposite corners inside a rectangle the whole box is inside.
      for (const Vec2 corner : {box.min, box.max}) {
        ASSERT_TRUE(IsInStrikeArea(Camera::WorldToScreen(corner))) << character->Parent()->Path();
      }
      ++seen;
    }
  }
  // Without a sighting the loop would have checked nothing and the test would pass emptily.
  EXPECT_GT(seen, 0);
}

TEST_F(HammerTest, LeftAloneNobodySharesAHoleOrComesTwiceOrGetsHurt) {
  AwaitTurn();
  StrikeMonsters(13);
  for (int frame = 0; frame < 60 * 60; ++frame) {
    Step();
    for (const Ref<Node>& hole : holes->Children()) ASSERT_LE(hole->ChildCount(), 1);
    const auto friends = Visible(holes, ETag::Wrong);
    ASSERT_TRUE(friends.size() < 2 || (friends.size() == 2 && friends[0]->Name() != friends[1]->Name()));
  }
  EXPECT_EQ(TimesPlayed("eff_game2_punch") + TimesPlayed("eff_game2_punchfail"), 13);
  EXPECT_GT(TimesPlayed("eff_game2_pop"), 100) << "holes are freed again";
}

TEST_F(HammerTest, AStrikeUnderWayLeavesTheFinalesLockAlone) {
  AwaitTurn();
  StrikeMonsters(26);
  AwaitTurn();
  ASSERT_EQ(ThorTavo_Game2::_currentLevel, ELevel::Hard);
  Tap(BARE_GROUND);
  // The extra strike is the 27th; when it ends it must not lift the touch lock that the finale has
  // taken in the meantime.
  ASSERT_EQ(TimesPlayed("eff_game2_electronic"), 27);
  EXPECT_FALSE(RunUntil([] { return !IsTouchLocked(); }, 7));
}

// The finale stops the spawner, but a spawner that saw the last level would still keep the last pace.
TEST_F(HammerTest, EveryLevelHasASpawningPace) {
  AwaitTurn();
  const int pops = TimesPlayed("eff_game2_pop");
  ThorTavo_Game2::_currentLevel = ELevel::Final;
  RunFor(1);
  ThorTavo_Game2::_currentLevel = ELevel::Hard;
  EXPECT_TRUE(RunUntil([&] { return TimesPlayed("eff_game2_pop") > pops; }, 5)) << "the spawner goes on";
}

TEST_F(HammerTest, SixCloudTapsFinishSevenScaredMonsters) {
  ASSERT_TRUE(PlayUntil([] { return ThorTavo_Game2::_currentLevel == ELevel::Final; }));
  RunFor(6.8f);
  Tap(CLOUDS);
  EXPECT_EQ(game->CloudTouchCount(), 0);
  const Ref<Node> hand = Named(game, "Hand");
  EXPECT_FALSE(hand->IsActive());
  EXPECT_EQ(holes->GetAllInChildren<ThorTavo_HoleMonster>().size(), 7u);
  EXPECT_EQ(Visible(holes, ETag::Collect).size(), 7u);

  const auto flyer = Named(game, "FlyingTavo")->Get<SkeletonAnimation>();
  for (const int charge : {2, 3, 3, 4, 4, 4}) {
    AwaitTurn();
    EXPECT_TRUE(hand->IsActive());
    Tap(CLOUDS);
    EXPECT_FALSE(hand->IsActive());
    // This second tap comes in the same turn and must not count: twelve taps in this loop end in a
    // count of six.
    Tap(CLOUDS);
    EXPECT_TRUE(flyer->IsPlaying(charge));
  }
  EXPECT_EQ(game->CloudTouchCount(), 6);
  ASSERT_TRUE(RunUntil([] { return Time::Scale() < 1; }));
  ASSERT_TRUE(RunUntil([&] { return gameEnds == 1; }));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(SlotOccupancyTest, OnlyASlotsOwnNameFreesIt) {
  SlotOccupancy<3> slots;
  for (int slot = 0; slot < 3; ++slot) slots.Take(slot);
  // None of these is a slot's own name, though 1(Clone) begins with a valid number, 3 is one past
  // the last slot and the longest does not fit a 32-bit int.
  for (const char* name : {"", "3", "-1", "1(Clone)", "Joker", "99999999999"}) slots.FreeNamed(name);
  slots.FreeNamed(slots.NameOf(2));
  EXPECT_TRUE(slots[0] && slots[1] && !slots[2]);
}

}  // namespace
