#include "core/shell_state.h"
#include "engine/resources/index.h"
#include "engine/resources/resources.h"
#include "support/game_test.h"

using ContentTest = GameTest;

TEST_F(ContentTest, EverySceneLoadsAndStarts) {
  const auto scenes = Resources::Index().sceneOwners;
  ASSERT_THAT(scenes, testing::Contains(testing::Key("Privacy")));
  for (const auto& [scene, owner] : scenes) {
    Restart();
    // A hero's scene has only that hero's lines.
    if (const auto hero = EnumFromName<EheroType>(scene)) CarouselState::EcurrentHeroType = *hero;
    LoadScene(scene);
    Step(2);
    EXPECT_THAT(TakeFaults(), testing::IsEmpty()) << scene;
  }
}

TEST_F(ContentTest, EveryTemplateLoads) {
  const std::vector<std::string> templates = Resources::Documents("Templates");
  ASSERT_THAT(templates, testing::Contains("Templates/Common/Stage"));

  // Switched off, because many can only start inside the game that they belong to.
  const Ref<Node> shelf = Build("{name: Shelf, active: false}");
  for (const std::string& path : templates) RunGuarded(nullptr, [&] { Node::Instantiate(path, shelf); });
}
