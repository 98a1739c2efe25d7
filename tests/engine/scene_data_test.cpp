/*
 * Checks how YAML text becomes nodes, templates and scenes, and how one scene gives way to the
 * next. The fixture points the engine at a folder inside the player data folder, and each test
 * writes the files it needs there before it builds, instantiates or loads them. Scenes::Load only
 * begins a load; the frames run by Step bring the scene in or record a fault. Mistakes in text
 * passed to Build are thrown to the caller, while those of a scene load end up among the faults.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/probe.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scenes.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// An engine whose resources are the files that the test writes.
class SceneDataTest : public ProbeTest {
 protected:
  // The options and the index have to be in place before Restart, which brings the engine up again
  // with them. Tests that change an option later must call Restart once more.
  SceneDataTest() {
    options.resourceFolder = options.playerDataFolder / "resources";
    Write("index.json", R"({"pages": [], "pictures": {}, "recordings": {}, "scenes": {}})");
    Write("Templates/Sun.yaml", "{Probe: {count: 1}, children: [{name: Ray, Probe: {other: Sun}}]}");
    Restart();
  }

  void Write(const std::string& path, const std::string& text) const {
    // An ofstream does not create folders, and its failure to open would pass without a word.
    std::filesystem::create_directories((options.resourceFolder / path).parent_path());
    // The stream is a temporary, so the file is flushed and closed before Write returns.
    std::ofstream(options.resourceFolder / path) << text;
  }
};

TEST_F(SceneDataTest, MistakesNameTheirLineAndLeaveNothingBehind) {
  Write("Templates/Loop.yaml", "\nuse: Templates/Loop");
  const std::array<const char*, 3> CASES[] = {
      {"name: a\nProb: {}", "test.yaml:2:", "Prob"},
      {"Probe:\n  count: 1\n  cuont: 2", "test.yaml:3:", "cuont"},
      {"Probe:\n  count: 1.5", "test.yaml:2:", "whole number"},
      {"Probe:\n  nodes:\n  - .\n  - Nobody", "test.yaml:4:", "Nobody"},
      {"children: [{name: x}, {name: x}]\nProbe: {nodes: [x]}", "test.yaml:2:", "more than one"},
      {"Probe:\n  fired: Subtract", "test.yaml:2:", "Subtract"},
      {"Probe:\n  fired: Add(1)", "test.yaml:2:", "2 argument"},
      {"name: a\nPathTween: {duration: 1}", "test.yaml:2:", "points is missing"},
      {"name: a\nname: b", "test.yaml:2:", "twice"},
      {"name: a\nuse: Templates/Moon", "test.yaml:2:", "Templates/Moon"},
      {"use: Templates/Sun\noverride:\n  Beam: {}", "test.yaml:3:", "Beam"},
      {"use: Templates/Loop", "Templates/Loop.yaml:2:", "uses itself"},
      {"name: a\nscale: [1, 2}", "test.yaml:2:", ""},
      {"a: &a [x, x, x, x, x, x, x, x, x, x]\nb: &b [*a, *a, *a, *a, *a, *a, *a, *a, *a, *a]\n"
       "c: &c [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b]\nd: [*c, *c, *c, *c, *c, *c, *c, *c, *c, *c]",
       "test.yaml:", "aliases"},  // ten thousand values; two more lines of them would take all the memory
  };
  for (const auto& [yaml, line, reason] : CASES) {
    const auto build = [text = yaml] { Build(text); };
    EXPECT_THAT(build, testing::ThrowsMessage<EngineError>(AllOf(HasSubstr(line), HasSubstr(reason)))) << yaml;
  }
  // A text that fails must not leave half a tree under the root, nor may a component have reached
  // its create step.
  EXPECT_EQ(Scenes::Root().ChildCount(), 0);
  EXPECT_THAT(TakeJournal(), ElementsAre());
}

TEST_F(SceneDataTest, AnInstanceFindsItsOwnRootByName) {
  // A decoy with the same name outside the instance. Ray's reference to Sun must still find the
  // root of its own instance, although that root is by then called Sun(Clone).
  Make("Sun");
  const Ref<Node> sun = Node::Instantiate("/Templates/Sun");
  EXPECT_EQ(sun->Find("Ray")->Get<Probe>()->other, sun->Get<Probe>());
  EXPECT_THAT(TakeJournal(), testing::Contains("Sun(Clone) create"));
}

TEST_F(SceneDataTest, AVariantKeepsItsOwnNameAndOverridesValues) {
  Write("Templates/Star.yaml", "{Probe: {count: 1}, children: [{name: Ray, position: [1, 2], Probe: {count: 2}}]}");
  Write("Templates/RedStar.yaml", "{use: Templates/Star, override: {Ray: {Probe: {count: 5}}}}");
  const Ref<Node> star = Node::Instantiate("Templates/RedStar");
  EXPECT_EQ(star->Name(), "RedStar(Clone)");
  EXPECT_EQ(star->Find("Ray")->Get<Probe>()->count, 5);
  // The override names just the count, so the position from Star has to come through unchanged.
  EXPECT_EQ(star->Find("Ray")->Position(), Vec2(1, 2));
}

TEST_F(SceneDataTest, ASceneChangeLeavesOnlyWhatIsKept) {
  Write("Scenes/Next.yaml", "children: [{use: Templates/Sun}]");
  const Ref<Probe> kept = Make("kept"), old = Make("old");
  kept->GetNode().KeepAcrossScenes();
  Ref<Node> litter;
  // A node created while the old scene is being destroyed belongs to that scene too and must go
  // with it.
  old->on["destroy"] = [&] { litter = Node::Create("litter"); };
  const TweenHandle move = Tween(old).MoveX(1, 1).OnComplete(this, [] { ADD_FAILURE(); });
  Scenes::cameIn.Add(this, [&](const std::string&) { kept->StartRoutine(&Probe::CoCount, 0.0f); });

  const auto load = Scenes::Load("Next");
  // Holds the finished load at READY, so the old scene lives on until activation is allowed.
  load->allowActivation = false;
  Step(3);
  EXPECT_EQ(load->progress, SceneLoad::READY);
  EXPECT_TRUE(old);

  load->allowActivation = true;
  Step();
  EXPECT_EQ(Scenes::CurrentName(), "Next");
  EXPECT_TRUE(Scenes::Root().Find("Sun/Ray"));
  EXPECT_FALSE(old || litter || move.IsAlive());
  EXPECT_EQ(kept->count, 0) << "a wait that begins with the scene lasts a frame too";
}

TEST_F(SceneDataTest, ASceneReadInTheBackgroundComesInWhileTheOldOnePlaysOn) {
  options.loadInBackground = true;
  Restart();
  // Big enough that reading it takes some frames.
  std::string scene = "readAhead: [Templates/Moon]\nchildren:\n  - use: Templates/Sun\n";
  // Doubled braces are fmt's escape for single ones, so the first line reads {use: Templates/Moon,
  // name: Moon0}.
  for (int i = 0; i < 300; ++i) scene += fmt::format("  - {{use: Templates/Moon, name: Moon{}}}\n", i);
  Write("Scenes/Next.yaml", scene);
  Write("Templates/Moon.yaml", "{Probe: {count: 2}}");
  const Ref<Probe> old = Make("old");
  Scenes::Load("Next");
  // Meanwhile the old scene places templates, from the same files as the new one's.
  for (int tries = 0; tries < 5000 && SceneLoader::IsBusy(); ++tries) {
    Node::Instantiate("Templates/Sun", old->GetNode());
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The loop ends as soon as the loader is idle; one more frame makes sure that the scene has come
  // in.
  Step();
  EXPECT_EQ(Scenes::CurrentName(), "Next");
  EXPECT_TRUE(Scenes::Root().Find("Sun/Ray") && Scenes::Root().Find("Moon299"));
  EXPECT_FALSE(old);
}

TEST_F(SceneDataTest, ASceneThatCannotBeReadLeavesTheOldOneRunning) {
  Write("Scenes/Wrong.yaml", "children: []\nProbe: {}");
  // Templates read ahead are read with the scene, figures and all, and their mistakes are the scene's.
  Write("Scenes/Early.yaml", "children: []\nreadAhead: [Templates/Sun, Templates/Moon]");
  Write("Scenes/Figured.yaml", "children: []\nreadAhead: [Templates/Sun, Templates/Puppet]");
  // The first figure that is missing in the file is the one reported.
  Write("Templates/Puppet.yaml",
        "children:\n  - SkeletonAnimation: {data: Skeletons/Nobody}\n  - SkeletonAnimation: {data: Skeletons/Noone}");
  const Ref<Probe> old = Make("old");
  for (const char* name : {"Missing", "Wrong", "Early", "Figured"}) {
    Scenes::Load(name);
    // Each load gets its own frames to fail in, so the faults come in the order of the names.
    Step(2);
  }
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Scenes/Missing"), HasSubstr("Scenes/Wrong.yaml:2:"),
                                        AllOf(HasSubstr("Scenes/Early.yaml:2:"), HasSubstr("Templates/Moon")),
                                        AllOf(HasSubstr("Templates/Puppet.yaml:2:"), HasSubstr("Skeletons/Nobody"),
                                              Not(HasSubstr("Noone")))));
  EXPECT_TRUE(old->IsLive());
}

}  // namespace
