// A child may leave any game by the popup and pick the same hero again.

#include "core/shell_state.h"
#include "engine/scene/scenes.h"
#include "heroes/shared/mini_game.h"
#include "shell/hero_scene/openning.h"
#include "support/hero_test.h"

namespace {

constexpr float WHOLE_SCENE = 1500;  // seconds, at the most

// The parameter is the hero's number, from 1 to 10. It gives the EheroType, whose name is also the
// name of the hero's scene.
class LeavingTest : public HeroTest, public testing::WithParamInterface<int> {
 protected:
  const EheroType hero = static_cast<EheroType>(GetParam());
  const std::string scene{EnumName(hero)};

  // In the order of play.
  static std::vector<Ref<MiniGame>> Games() {
    std::vector<Ref<MiniGame>> games;
    FindNode("Parts")->Walk([&](Node& node) {
      if (const auto game = node.Get<MiniGame>()) games.push_back(game);
      return true;
    });
    return games;
  }

  void PickOnCarousel() {
    RunFor(2);
    // Icons count from 0 and heroes from 1, so hero 3 is under Icon2.
    Tap(FindNode(fmt::format("Icon{}", GetParam() - 1)));
    RunFor(3);
    Tap(FindNode("StartButton"));
    ASSERT_TRUE(RunUntil([&] { return Scenes::CurrentName() != "MainScene"; }));
    ASSERT_EQ(Scenes::CurrentName(), scene);
    Step();
  }

  void LeaveByPopup() {
    ASSERT_TRUE(RunUntil([] {
      // Each check presses the key again until the popup is open, so the test doesn't hang on one
      // press being taken.
      if (!MainSceneState::isPopupState) Input::PressBackKey();
      return MainSceneState::isPopupState;
    }));
    Tap(FindNode("YesButton"));
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "MainScene"; }, 2));
    Step(2);
  }

  static std::vector<std::string> SoundsPlaying() {
    std::vector<std::string> keys;
    for (const auto& sound : SoundManager::Instance().GetNode().GetAllInChildren<SourceData>())
      keys.push_back(sound->key);
    return keys;
  }
};

TEST_P(LeavingTest, NothingIsLeftOver) {
  MainSceneState::_firstStarted = true;
  MainSceneState::_touchDragBlock = false;
  LoadScene("MainScene");
  ASSERT_NO_FATAL_FAILURE(PickOnCarousel());

  // The count comes from the first visit, and each round ends with a new visit to the same scene.
  for (std::size_t i = 0, count = Games().size(); i < count; ++i) {
    // Gathered anew in each round, because the references of the last round belong to a scene that
    // has been left.
    const Ref<MiniGame> game = Games()[i];
    SCOPED_TRACE(game->ClassName());
    // Game i comes up only after those before it are played through, hence the long limit.
    ASSERT_TRUE(PlayUntil([&] { return game->IsLive(); }, WHOLE_SCENE));
    const double began = Time::Now();
    // Leaves the game 15 seconds in, or sooner if it ends by itself.
    ASSERT_TRUE(PlayUntil([&] { return Time::Now() > began + 15 || !game->IsLive(); }));
    ASSERT_NO_FATAL_FAILURE(LeaveByPopup());

    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsTouchLocked());
    EXPECT_FALSE(MainSceneState::isPopupState);
    EXPECT_THAT(SoundsPlaying(), testing::Each(testing::AnyOf("music_main", "eff_roulette")));
    ASSERT_NO_FATAL_FAILURE(PickOnCarousel());
  }
  // After the last return the scene is played to its end, which shows that all the leaving did not
  // keep the hero from finishing.
  EXPECT_TRUE(PlayUntil([&] { return Scenes::CurrentName() != scene; }, WHOLE_SCENE));
}

INSTANTIATE_TEST_SUITE_P(Heroes, LeavingTest, testing::Range(1, 11),
                         [](const auto& hero) { return std::string(EnumName(static_cast<EheroType>(hero.param))); });

}  // namespace
