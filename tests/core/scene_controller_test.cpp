/*
 * Runs the controller on a made-up game and notes, for each callback, which scene was current when
 * it ran. A prepared scene must wait until LoadScene gives its exact name, and the callbacks must
 * come after the switch.
 */
#include "core/scene_controller.h"

#include "engine/platform/files.h"
#include "support/engine_test.h"

class SceneControllerTest : public EngineTest {
 protected:
  // A game of two empty scenes.
  SceneControllerTest() {
    // The test writes its own resources, so they go into the player's folder, and the engine
    // restarts below to read them.
    options.resourceFolder = options.playerDataFolder;
    std::filesystem::create_directory(options.resourceFolder / "Scenes");
    Files::Write(options.resourceFolder / "Scenes/A.yaml", "name: A");
    Files::Write(options.resourceFolder / "Scenes/B.yaml", "name: B");
    Files::Write(options.resourceFolder / "index.json",
                 R"({"pages": [], "pictures": {}, "recordings": {}, "scenes": {"A": "common", "B": "common"}})");
    Restart();
  }

  Callback<> Note(const std::string& what) {
    return {this, [this, what] { notes.push_back(what + " in " + Scenes::CurrentName()); }};
  }

  std::vector<std::string> notes;
};

TEST_F(SceneControllerTest, HoldsTheSceneUntilItsOwnNameIsGiven) {
  SceneController& scenes = SceneController::instance();
  // Nothing is prepared yet, so this request must neither load a scene nor leave its callback
  // behind for a later one.
  scenes.LoadScene("", Note("unprepared"));
  scenes.LoadSceneReady("A");
  scenes.LoadScene("a", Note("misspelt"));
  RunFor(1);
  EXPECT_EQ(Scenes::CurrentName(), "");

  scenes.LoadScene("A", Note("first"));
  // A second request before the switch adds its callback and doesn't replace the first.
  scenes.LoadScene("A", Note("second"));
  Step();
  EXPECT_THAT(notes, testing::ElementsAre("first in A", "second in A"));
}

TEST_F(SceneControllerTest, ANewPreparationReplacesTheHeldScene) {
  SceneController& scenes = SceneController::instance();
  scenes.LoadSceneReady("B");
  Step(2);
  scenes.LoadScene("B", Note("replaced"));
  // B was already asked for, but no step has passed, so the new preparation drops both the scene
  // and its callback.
  scenes.LoadSceneReady("A");
  Step(2);
  EXPECT_EQ(Scenes::CurrentName(), "");

  scenes.LoadScene("A", Note("once"));
  Step();
  EXPECT_THAT(notes, testing::ElementsAre("once in A"));
}
