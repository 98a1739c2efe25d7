/*
 * Aims an ice beam at five fires and checks which presses arm it, how it follows the finger and
 * what a fire leaves behind. Angles are measured from Wenzi, and the beam is her first child,
 * whose horizontal scale is its length. A fire counts as out once it loses its obstacle tag; touch
 * is then locked for a while, so a test must wait for the unlock before it presses again.
 */
#include "heroes/ice_princess_wenzi/game1.h"

#include "heroes/ice_princess_wenzi/game1_laiser.h"
#include "heroes/ice_princess_wenzi/ice_beam.h"
#include "heroes/ice_princess_wenzi/ice_test.h"
#include "heroes/shared/touch_rules.h"

namespace {

class FiresTest : public IceTest<IcePrincessWenzi_Game1> {
 protected:
  Ref<Node> Beam() const { return wenzi->Child(0); }
  bool IsArmed() const { return wenzi->Get<IceBeam>()->IsArmed(); }
  int FiresOut() const { return Beam()->Get<IcePrincessWenzi_Game1_Laiser>()->FiresOut(); }

  void PutOut(const std::string& name) {
    const Ref<Node> fire = Named(game, name);
    Press(fire->Position() + Vec2(0, 30));
    // The tag goes when the fire is out, while its node may remain, so the tag is what to wait
    // for.
    ASSERT_TRUE(RunUntil([&] { return !fire->HasTag(ETag::Obstacle); }, 3));
    Release();
  }
};

TEST_F(FiresTest, OnlyAPressInsideTheWindowArmsTheBeam) {
  // The pairs straddle both limits: -45 and 54 still arm, one degree further does not.
  for (const auto& [degrees, arms] : {std::pair{-46.0f, false}, {-45.0f, true}, {54.0f, true}, {55.0f, false}}) {
    Press(Toward(degrees, 150));
    // Moving to the middle of the window shows that the place of the press decides, not where the
    // finger goes later.
    MoveTo(Toward(0, 150));
    EXPECT_EQ(IsArmed(), arms) << degrees;
    EXPECT_EQ(Beam()->Get<Collider>()->IsEnabled(), arms) << degrees;
    Release();
    EXPECT_EQ(Beam()->Scale().x, 0);
  }
}

TEST_F(FiresTest, TheBeamReachesTheFingerStaysWhenItStraysAndHidesUnderTheLock) {
  Press(Toward(10, 266));
  // The scale is the distance divided by 532, so 266 gives 0.5 and 532 further down gives 1.
  EXPECT_NEAR(Beam()->Scale().x, 0.5f, 0.01f);
  MoveTo(Toward(80, 400));
  EXPECT_NEAR(Beam()->Scale().x, 0.5f, 0.01f);
  // The beam's rotation reads 10.5 more than the angle above the horizontal. The press at 10
  // degrees gives 20.5, and the stray to 80 leaves it there.
  EXPECT_NEAR(Beam()->Rotation(), 20.5f, 0.2f);

  LockTouch();
  MoveTo(Toward(10, 532));
  EXPECT_EQ(Beam()->Scale().x, 0);
  UnlockTouch();
  // The finger is still down, so one step after the unlock the beam is back, at the place it moved
  // to under the lock.
  Step();
  EXPECT_NEAR(Beam()->Scale().x, 1, 0.01f);
}

// Each fire lies inside the window, seen from where Wenzi stands, and goes out under a finger that
// follows it as it shrinks.
TEST_F(FiresTest, EveryFireCanBeReachedAndTheFifthEndsTheGame) {
  for (const char* name : {"0", "1", "2", "3", "4"}) {
    AwaitUnlock();
    const Ref<Node> fire = Named(game, name);
    // The collider's offset shrinks with the fire, so the centre has to be worked out again for
    // each move.
    const auto centre = [&] { return fire->Position() + fire->Get<CircleCollider>()->offset * fire->Scale().x; };
    const float angle = -AimAngle(wenzi->Position(), centre()) - 79.5f;
    // With the same 10.5 added, -35 and 65 stand for -45.5 and 54.5 above the horizontal, which
    // fits the angles that arm the beam.
    EXPECT_GT(angle, -35) << name;
    EXPECT_LT(angle, 65) << name;
    Press(centre());
    for (int step = 0; step < 180 && fire->HasTag(ETag::Obstacle); ++step) MoveTo(centre());
    EXPECT_FALSE(fire->HasTag(ETag::Obstacle)) << name;
    Release();
  }
  RunFor(3);
  EXPECT_EQ(gameEnds, 1);
  EXPECT_EQ(TimesPlayed("eff_game1_end"), 1);
}

TEST_F(FiresTest, AGroundFireSinksAHighOneDoesNotAndEachLeavesASnowman) {
  const Ref<Node> high = Named(game, "0"), low = Named(game, "2");
  const Vec2 highStart = high->Position(), lowStart = low->Position();
  PutOut("0");
  EXPECT_TRUE(IsTouchLocked());
  AwaitUnlock();
  PutOut("2");
  RunFor(3);
  EXPECT_EQ(high->Position(), highStart);
  EXPECT_NEAR(low->Y(), lowStart.y - 80 * 0.75f, 1);

  std::vector<float> heights;
  for (const Ref<Node>& snowman : Named(game, "Snowmen")->Children()) {
    // A snowman at scale zero has not appeared yet.
    if (snowman->Scale().x > 0) heights.push_back(snowman->Y());
  }
  EXPECT_THAT(heights, testing::UnorderedElementsAre(testing::FloatNear(highStart.y - 80, 0.1f),
                                                     testing::FloatNear(low->Y(), 0.1f)));
  // Pressing where a fire has gone out must not count it a second time.
  Press(low->Position());
  RunFor(2);
  EXPECT_EQ(FiresOut(), 2);
}

TEST_F(FiresTest, TwoLastFiresThatGoOutTogetherLeaveTheEndingLocked) {
  for (const char* fire : {"0", "1", "2"}) {
    PutOut(fire);
    AwaitUnlock();
  }
  for (const Ref<Node>& fire : Visible(game, ETag::Obstacle)) {
    fire->SetPosition(Toward(0, 500));
    // Small enough to be nearly out, and at one point, so a single beam finishes both together.
    // The unlock that follows a fire must then not undo the lock of the ending.
    fire->SetScale(0.35f);
  }
  Press(Toward(0, 500));
  RunFor(2);
  EXPECT_EQ(FiresOut(), 5);
  EXPECT_TRUE(IsTouchLocked());
  RunFor(1);
  EXPECT_EQ(gameEnds, 1);
}

TEST_F(FiresTest, TheReminderWaitsForTheFingerToLift) {
  Press(Vec2(100, 600));
  RunFor(20);
  Release();
  // The 20 seconds under the finger do not count: the reminder comes between 9.5 and 10.5 seconds
  // after the release.
  RunFor(9.5f);
  EXPECT_EQ(TimesPlayed("narr_iceprincesswenzi_game1_02"), 0);
  RunFor(1);
  EXPECT_EQ(TimesPlayed("narr_iceprincesswenzi_game1_02"), 1);
}

}  // namespace
