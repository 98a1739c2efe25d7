/*
 * Taps the planets to pieces one after another and checks cracks, bursts, ignored taps and the
 * spoken reminder. The game's step is also the index of the planet whose turn it is. A planet can
 * be tapped once its collider is enabled, so the helpers wait for that and leave a short pause
 * after a tap.
 */
#include "heroes/captain_surri/game2.h"

#include "support/hero_test.h"

namespace {

class PlanetTapTest : public HeroTest {
 protected:
  Ref<Node> ReachPlanet(int index) {
    const Ref<Node> planet = FindNode("Planets")->Child(index);
    EXPECT_TRUE(RunUntil([&] { return planet->Get<CircleCollider>()->IsEnabled(); }));
    return planet;
  }

  // Without the pause, a second tap that follows at once would not be counted.
  void TapAndWait(Ref<Node> planet) {
    Tap(planet);
    RunFor(0.1f);
  }

  Ref<CaptainSurri_Game2> game = Enter<CaptainSurri_Game2>(EheroType::CaptainSurri);
};

TEST_F(PlanetTapTest, EachPlanetCracksAndBurstsAtItsOwnTapAndNeverDrifts) {
  // Each pair holds the taps after which the crack shows and the planet bursts. With {1, 3} the
  // crack is missing before the first tap, there before the second and third, and the third moves
  // the game on.
  for (const auto& [crack, burst] : {std::pair{1, 3}, {2, 5}, {4, 7}, {5, 9}, {7, 12}, {8, 15}}) {
    const int step = game->GameStep();
    const Ref<Node> planet = ReachPlanet(step);
    const Vec2 rest = planet->Position();
    for (int tap = 0; tap < burst; ++tap) {
      ASSERT_EQ(game->GameStep(), step);
      EXPECT_EQ(planet->Child(CaptainSurri_Game2::Broken)->IsActive(), tap >= crack);
      TapAndWait(planet);
    }
    ASSERT_EQ(game->GameStep(), step + 1);
    // Tapping shakes the planet; by now it must be back where it rested, or the shifts would add
    // up.
    RunFor(0.75f);
    EXPECT_LT(glm::distance(planet->Position(), rest), 0.1f) << step;
  }
  ASSERT_TRUE(RunUntil([] { return FindNode("Game3")->IsActive(); }));
  EXPECT_FALSE(game->IsLive());
  EXPECT_EQ(gameEnds, 0);
  EXPECT_EQ(TimesPlayed("eff_game2_runaway"), 5);
}

TEST_F(PlanetTapTest, OtherPlanetsAreDeafAndADoubleTapCountsOnce) {
  const Ref<Node> planet = ReachPlanet(0);
  TapAndWait(FindNode("Planets")->Child(1));
  EXPECT_EQ(game->TapCount(), 0);
  Tap(planet);
  TapAndWait(planet);
  EXPECT_EQ(game->TapCount(), 1);
}

TEST_F(PlanetTapTest, TheReminderComesEightSecondsAfterTheLastTap) {
  constexpr auto REMINDER = "narr_captainsurri_game2_02";
  TapAndWait(ReachPlanet(0));
  // With the 0.1 s inside TapAndWait this makes 7.8 s, and the next wait brings it to 8.2 s.
  RunFor(7.7f);
  EXPECT_EQ(TimesPlayed(REMINDER), 0);
  RunFor(0.4f);
  EXPECT_EQ(TimesPlayed(REMINDER), 1);
}

}  // namespace
