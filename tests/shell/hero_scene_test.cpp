/*
 * Drives the intro and the hero scenes with simulated touches, the back key and stepped game time,
 * and checks what a player would see or hear. Most tests enter a scene at its opening or ending,
 * bring it to the moment in question, and then read shared state: the popup flag, the time scale,
 * the carousel's static fields or the record of sounds played. Small helpers press the back key
 * and report the popup, and bring an opening to its transformation step.
 */
#include "core/scene_controller.h"
#include "core/shell_state.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "modules/sound/sound_manager.h"
#include "playtest/monkey.h"
#include "playtest/picked_hero.h"
#include "shell/hero_scene/endding.h"
#include "shell/hero_scene/game_manager.h"
#include "shell/hero_scene/openning.h"
#include "support/hero_test.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

using testing::ElementsAre;

// Adds nothing to Component; it only gives the monkey's routine something to run on that does not
// belong to a scene.
class RoutineHost final : public Component {};

class HeroSceneTest : public HeroTest {
 protected:
  // The step lets the key be handled before the flag is read. A popup that opens is left open for
  // the caller.
  bool PressBackAndSeePopup() {
    Input::PressBackKey();
    Step();
    return MainSceneState::isPopupState;
  }

  // Reaching the step is not enough: touches may still be locked then, and callers press the same
  // button straight afterwards.
  void ReachTransformation(Ref<Openning> opening) {
    Tap(Camera::WorldToScreen(Hand::Aim(opening->Button()).Point()));
    ASSERT_TRUE(
        RunUntil([&] { return opening->GameStep() == Openning::EGameStep::CharacterTransform && !IsTouchLocked(); }));
  }
};

TEST_F(HeroSceneTest, TheIntroLeadsToConsentOnlyUntilItIsGiven) {
  LoadScene("Intro");
  ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() != "Intro"; }));
  EXPECT_EQ(Scenes::CurrentName(), "Privacy");
  ASSERT_TRUE(PlayUntil([] { return Scenes::CurrentName() == "MainScene"; }));

  // The consent given above outlasts the restart, so this time the intro skips the privacy scene.
  Restart();
  LoadScene("Intro");
  ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() != "Intro"; }));
  EXPECT_EQ(Scenes::CurrentName(), "MainScene");
}

TEST_F(HeroSceneTest, EachGameEndBringsTheNextPartBehindTheIris) {
  Enter<Openning>(EheroType::SuperNuvaki);
  const std::array parts{FindNode("Opening"), FindNode("Game1"), FindNode("Game2"), FindNode("Ending")};
  for (std::size_t next = 1; next < parts.size(); ++next) {
    GameManager::GameEndCallBackEvent.Raise();
    // The parts change places between 0.9 and 1.1 seconds after the event, and the back key opens
    // no popup meanwhile.
    RunFor(0.9f);
    EXPECT_TRUE(parts[next - 1]->IsActive());
    EXPECT_FALSE(PressBackAndSeePopup());
    RunFor(0.2f);
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i]->IsActive(), i == next);
    RunFor(2);
  }
}

TEST_F(HeroSceneTest, ThePopupStopsTimeUntilItIsAnswered) {
  Enter<Openning>(EheroType::SuperNuvaki);
  Tap(FindNode("HomeButton"));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(FindNode("Message")->Get<Text>()->text.empty());
  Tap(FindNode("NoButton"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(MainSceneState::isPopupState);
}

TEST_F(HeroSceneTest, ThePopupStaysShutDuringAFadeAndAChangeOfScene) {
  Enter<Openning>(EheroType::SuperNuvaki);
  Util::GetInstance().FadeIn(1);
  EXPECT_FALSE(PressBackAndSeePopup());
  // Outlasts the one-second fade, so that the next refusal can only come from the change of scene.
  RunFor(1.1f);
  SceneController::instance().LoadSceneReady("MainScene");
  EXPECT_FALSE(PressBackAndSeePopup());
}

TEST_F(HeroSceneTest, LettingGoOfTheTransformationGivesItsProgressBack) {
  const Ref<Openning> opening = Enter<Openning>(EheroType::SuperNuvaki);
  ReachTransformation(opening);
  const Ref<Image> gauge =
      FindNode("Transformation")->Get<GameGauge>()->GetAllGauge()[GameGauge::InGauge]->Get<Image>();
  const Vec2 button = Camera::WorldToScreen(Hand::Aim(opening->Button()).Point());

  Press(button);
  RunFor(2.5f);
  Release();
  EXPECT_GT(gauge->FillAmount(), 0.5f);
  // Forgets the sounds of the first press, so that the rewind is judged alone and the count at the
  // end belongs to the second press.
  playedSounds.clear();
  RunFor(5);
  EXPECT_EQ(gauge->FillAmount(), 0);
  EXPECT_THAT(playedSounds, testing::IsEmpty()) << "a rewinding transformation is silent";

  Press(button);
  ASSERT_TRUE(RunUntil([&] { return gameEnds == 1; }));
  EXPECT_GE(TimesPlayed("eff_transform"), 1);
}

TEST_F(HeroSceneTest, AQuickPressCutsThePromptShortSoThatTheHeroSpeaksAlone) {
  const Ref<Openning> opening = Enter<Openning>(EheroType::SuperNuvaki);
  Ref<AudioSource> prompt;
  // Listens before the transformation is reached, because the prompt begins on the way there.
  SoundManager::soundBegan.Add(opening, [&prompt](const SourceData& sound) {
    if (sound.key == "narr_transformation_01_01") prompt = sound.source;
  });
  ReachTransformation(opening);
  ASSERT_TRUE(prompt && prompt->IsPlaying());

  Press(Camera::WorldToScreen(Hand::Aim(opening->Button()).Point()));
  Step(2);
  EXPECT_EQ(TimesPlayed("narr_transformation_01_02"), 1);
  // A source that no longer exists counts as silent too.
  EXPECT_FALSE(prompt && prompt->IsPlaying());
}

TEST_F(HeroSceneTest, TheFirstHerosThirdLineIsSpokenOnlyInEnglish) {
  for (const auto& [language, times] : {std::pair{"English", 1}, {"Korean", 0}}) {
    playedSounds.clear();
    const Ref<Openning> opening = Enter<Openning>(EheroType::SuperNuvaki);
    // Set after the scene is entered, so the line has to be chosen when it is due and not at
    // loading.
    Util::GetInstance().SetLanguage(language);
    ReachTransformation(opening);
    EXPECT_EQ(TimesPlayed("narr_op_01_03"), times) << language;
  }
}

TEST_F(HeroSceneTest, AnEndingTurnsTheCarouselToTheNextHero) {
  CarouselState::_savedPosition = {{0, 0}, {1, 0}, {2, 0}};
  CarouselState::_characterInOrderList = {0, 1, 2};
  Enter<Endding>(EheroType::SuperNuvaki);
  ASSERT_TRUE(RunUntil([] { return CarouselState::EcurrentHeroType == EheroType::HulkBlimo; }));
  EXPECT_EQ(CarouselState::beforeIdx, 1);
  // The lists turn opposite ways: each figure takes the place of the one before it, so figure 1
  // moves from (1, 0) to (0, 0), while the order now begins with 1.
  EXPECT_THAT(*CarouselState::_savedPosition, ElementsAre(Vec2(2, 0), Vec2(0, 0), Vec2(1, 0)));
  EXPECT_THAT(*CarouselState::_characterInOrderList, ElementsAre(1, 2, 0));
}

// A press in a scene's last frame opens the next scene's popup, while a burst of the monkey's is still under way.
// It closes the popup with the button or the back key, by chance, so a few hands try.
TEST_F(HeroSceneTest, TheMonkeyClosesThePopupOfTheSceneThatCameInDuringItsBurst) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    Enter<Openning>(EheroType::SuperNuvaki);
    Hand hand(seed);
    const Ref<Node> host = Node::Create("Monkey");
    // Without this the burst would end with the first scene, before the second one's popup could
    // open.
    host->KeepAcrossScenes();
    const RoutineHandle burst =
        host->Add<RoutineHost>()->StartRoutine(CoMonkeyBurst(hand, Scenes::Find<GameManager>()));
    StartHeroScene(EheroType::ThorTavo);
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "ThorTavo" && !MainSceneState::isPopupState; }));
    // A burst that had already ended could not close the popup, and the round would prove nothing.
    ASSERT_TRUE(burst.IsRunning()) << seed;
    EXPECT_TRUE(PressBackAndSeePopup());
    EXPECT_TRUE(RunUntil([&] { return !burst.IsRunning(); })) << seed;
    EXPECT_FALSE(MainSceneState::isPopupState) << seed;
    // A kept node would otherwise live on into the next seed's round.
    host->Destroy();
    Step();
  }
}

}  // namespace
