/*
 * Freezes a giant part by part by holding the beam on a marker that moves with him. Seven targets
 * fill one gauge, and the target number goes up at each seventh. The tests hold or lift the finger
 * and compare the gauge, the ice on the figure and the giant's complaints.
 */
#include "heroes/ice_princess_wenzi/game3.h"

#include "heroes/ice_princess_wenzi/game3_aim.h"
#include "heroes/ice_princess_wenzi/ice_test.h"
#include "heroes/shared/touch_rules.h"

namespace {

class GiantTest : public IceTest<IcePrincessWenzi_Game3> {
 protected:
  Ref<Node> Marker() const { return Named(game, "Marker"); }
  int Target() const { return Marker()->Get<IcePrincessWenzi_Game3_Aim>()->TargetNumber(); }
  static float Fill() { return IcePrincessWenzi_Game3::gaugeBar->FillAmount(); }
  float Ice(std::string_view slot) const {
    // The slot and its attachment share one name, and the alpha tells how far the ice has
    // appeared.
    return Named(game, "Giant")->Get<SkeletonAnimation>()->AttachmentColor(slot, slot).a;
  }

  void PressMarker() {
    RunFor(0.6f);
    Press(OnScreen(Marker()));
  }
};

// Wherever the giant's struggle takes the marker, it stays inside the beam's window.
TEST_F(GiantTest, EachSeventhFreezesAPartWithAFingerThatHoldsStill) {
  EXPECT_NEAR(Named(game, "Giant")->X(), 939, 0.1f) << "his walk ends at home";
  float lowest = 90, highest = -90;
  const auto aim = [&] {
    const float angle = -AimAngle(wenzi->Position(), OnScreen(Marker())) - 85;
    lowest = std::min(lowest, angle);
    highest = std::max(highest, angle);
  };
  for (int target = 0; target < 7; ++target) {
    AwaitUnlock();
    // The finger is still down from the target before, and a new press is needed for the next one.
    Release();
    PressMarker();
    // The comma records the angle on each check, so the extremes cover the whole movement and not
    // just its ends.
    ASSERT_TRUE(RunUntil([&] { return aim(), Target() > target; }, 8)) << target;
    EXPECT_NEAR(Fill(), (target + 1) / 7.0f, 0.002f);
    // The sixth target, number 5 here, is the one after which touch stays open.
    EXPECT_EQ(IsTouchLocked(), target != 5) << target;
  }
  EXPECT_GT(lowest, -5);
  EXPECT_LT(highest, 40);
  EXPECT_NEAR(Ice("ice_body"), 0.95f, 0.01f);
  EXPECT_NEAR(Ice("ice_crater"), 0.5f, 0.02f);
  EXPECT_EQ(Ice("3_c_2_face_4_ice"), 1);
  EXPECT_FALSE(Marker()->IsActive());
  RunFor(2);
  EXPECT_TRUE(Named(game, "Giant")->Get<SkeletonAnimation>()->IsPlaying(4));
}

TEST_F(GiantTest, TheGiantComplainsOnceAboutAFrozenPart) {
  PressMarker();
  ASSERT_TRUE(RunUntil([&] { return Target() == 1; }));
  Release();
  RunFor(1.5f);
  EXPECT_EQ(TimesPlayed("narr_iceprincesswenzi_game3_05"), 1);
}

TEST_F(GiantTest, LettingGoKeepsTheFillAndTheGiantRecovers) {
  PressMarker();
  RunFor(1);
  Release();
  const float fill = Fill();
  EXPECT_GT(fill, 0);
  playedSounds.clear();
  RunFor(1.2f);
  // Compared exactly: the gauge must neither drain nor creep on after the release.
  EXPECT_EQ(Fill(), fill);
  EXPECT_NEAR(Named(game, "Giant")->X(), 939, 0.1f);
  EXPECT_EQ(TimesPlayed("narr_iceprincesswenzi_game3_05"), 1);
  EXPECT_EQ(TimesPlayed("eff_success_small"), 0);
}

}  // namespace
