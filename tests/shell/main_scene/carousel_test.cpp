/*
 * Turns the main scene's ring of heroes by arrows, portraits, taps, drags and flings, and checks
 * which hero it stops at. Each test enters the scene, makes a gesture and calls Settle, which
 * waits for the ring to rest and reads the hero from the stage, or 0 if figure and portrait frame
 * disagree. The ring is not reset between gestures, so each expected hero depends on the one
 * before.
 */
#include "core/shell_state.h"
#include "shell/main_scene/main_scene_fixture.h"
#include "toolkit/widgets/custom_button.h"

using testing::Contains;
using testing::ContainsRegex;
using testing::Not;

namespace {

class CarouselTest : public MainSceneTest {
 protected:
  // Heroes count from 1 and icons from 0, so hero 10 is picked by Icon9.
  int PickByIcon(int hero) {
    TapOn("Icon" + std::to_string(hero - 1));
    return Settle();
  }

  // Moves the finger, holds it still, and lifts it.
  void DragAndRest(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to, 0.5f);
    // The pause takes the speed out of the finger, so that distance alone decides and the release
    // is no fling.
    RunFor(0.3f);
    Release();
  }
};

TEST_F(CarouselTest, TheTitleHoldsBackTouchesAndMusicAtTheFirstEntryOnly) {
  LoadScene("MainScene");
  RunFor(3);  // between its fades, when buttons are alive
  EXPECT_TRUE(IsShown("IntroImgEng(Clone)"));
  // The buttons are shown and alive here, yet neither these taps nor the drag may move the ring:
  // hero 1 is still on stage afterwards.
  TapOn("StartButton");
  TapOn("NextButton");
  Drag({900, 400}, {400, 400}, 0.2f);
  RunFor(2);
  EXPECT_THAT(playedSounds, Contains("narr_main_title"));
  EXPECT_THAT(playedSounds, Not(Contains("music_main")));

  WaitForTitle();
  EXPECT_FALSE(IsShown("IntroImgEng(Clone)"));
  EXPECT_THAT(playedSounds, Contains("music_main"));
  EXPECT_EQ(HeroOnStage(), 1);
  EXPECT_FALSE(IsShown("StartCover"));

  playedSounds.clear();
  LoadScene("MainScene");
  Step(3);
  // At throws when no node has the name, so the picture is not even created on a second entry
  // without a restart.
  EXPECT_THROW(At("IntroImgEng(Clone)"), EngineError);
  EXPECT_THAT(playedSounds, Contains("music_main"));
}

TEST_F(CarouselTest, TheArrowsGoAllTheWayRoundAndBack) {
  Enter();
  for (int step = 1; step <= HERO_COUNT; ++step) {
    TapOn("NextButton");
    // Step 1 leads to hero 2, and step HERO_COUNT wraps round to hero 1.
    const int hero = step % HERO_COUNT + 1;
    ASSERT_EQ(Settle(), hero);
    EXPECT_THAT(playedSounds.back(), ContainsRegex("^eff_main_" + std::to_string(hero) + "_0[123]$"));
  }
  for (int hero = HERO_COUNT; hero >= 1; --hero) {
    TapOn("PreviousButton");
    ASSERT_EQ(Settle(), hero);
  }
}

TEST_F(CarouselTest, EveryPortraitIsReachedFromEveryOther) {
  Enter();
  for (int from = 1; from <= HERO_COUNT; ++from) {
    ASSERT_EQ(PickByIcon(from), from);
    // Going there and back covers both directions, so only the pairs with to above from are
    // needed.
    for (int to = from + 1; to <= HERO_COUNT; ++to) {
      ASSERT_EQ(PickByIcon(to), to) << "from " << from;
      ASSERT_EQ(PickByIcon(from), from) << "from " << to;
    }
  }
}

TEST_F(CarouselTest, TapsDragsAndFlingsLandOnTheRightHero) {
  Enter();
  Tap({1065, 380});
  EXPECT_EQ(Settle(), 2) << "a tap on the right neighbour";
  Tap({215, 380});
  EXPECT_EQ(Settle(), 1) << "a tap on the left neighbour";
  Tap({640, 420});
  EXPECT_EQ(Settle(), 1) << "a tap on the hero";

  const struct {
    float distance;
    int hero;
  } drags[] = {{-100, 1}, {-200, 2}, {-425, 3}, {-850, 5}, {100, 5}, {200, 4}, {850, 2}, {850, 10}};
  // Each drag starts from the hero the last one left. About 425 pixels make one hero: -850 leads
  // from 3 to 5, and the last 850 from 2 back past 1 to 10. A drag of 100 springs back, while 200
  // is enough for one.
  for (const auto& [distance, hero] : drags) {
    const Vec2 from{distance < 0 ? 1100 : 180, 450};
    DragAndRest(from, from + Vec2(distance, 0));
    EXPECT_EQ(Settle(), hero) << "a drag by " << distance;
  }

  // Released at speed, 400 pixels carry the ring four heroes on, from 10 through 1 to 4.
  Drag({840, 450}, {440, 450}, 0.25f);
  EXPECT_EQ(Settle(), 4) << "a fling to the left";
  Drag({440, 450}, {840, 450}, 0.25f);
  EXPECT_EQ(Settle(), 10) << "a fling to the right";
}

TEST_F(CarouselTest, ADragMayEndOnAControl) {
  Enter();
  // The drag moves 425 pixels left, which is one hero. Letting go on Icon2 must not pick hero 3 as
  // a tap there would.
  DragAndRest(PlaceOf("Icon2") + Vec2(425, 400), PlaceOf("Icon2"));
  EXPECT_EQ(Settle(), 2);
  EXPECT_EQ(PickByIcon(7), 7);
}

TEST_F(CarouselTest, ItComesToRestOnAHeroAfterAnyPounding) {
  Enter();
  const auto anywhere = [] { return Vec2(Random::Range(0.0f, 1280.0f), Random::Range(270.0f, 590.0f)); };
  for (int round = 0; round < 30; ++round) {
    for (int touch = 0; touch < 6; ++touch) {
      switch (Random::Range(0, 4)) {
        case 0:
          TapOn(Random::Range(0, 2) ? "NextButton" : "PreviousButton");
          break;
        case 1:
          TapOn("Icon" + std::to_string(Random::Range(0, HERO_COUNT)));
          break;
        case 2:
          Tap(anywhere());
          break;
        default:
          Drag(anywhere(), anywhere(), Random::Range(0.05f, 0.4f));
      }
      // The random pause lets the next touch arrive while the ring is still turning.
      Step(Random::Range(0, 20));
    }
    RunFor(3);
    const int hero = Settle();
    ASSERT_NE(hero, 0) << "round " << round;
    // The saved index counts from 0 and must agree with the hero on stage.
    ASSERT_EQ(CarouselState::beforeIdx, hero - 1) << "round " << round;
  }
}

TEST_F(CarouselTest, StartNamesTheHeroLocksTheSceneAndIsRememberedOnReturn) {
  Enter();
  ASSERT_EQ(PickByIcon(10), 10);
  TapOn("StartButton");
  EXPECT_EQ(CarouselState::EcurrentHeroType, EheroType::RainbowSurri);
  EXPECT_THAT(playedSounds, Contains("narr_main_10"));

  // Once a hero is started, neither the arrow nor the back key has any effect.
  TapOn("NextButton");
  PressBack();
  EXPECT_EQ(Settle(), 10);
  EXPECT_FALSE(IsShown("ExitPopup"));

  CustomButton::SetEnable(true);  // as the hero's scene would
  Enter();
  EXPECT_EQ(Settle(), 10);
  EXPECT_EQ(PickByIcon(6), 6);
}

}  // namespace
