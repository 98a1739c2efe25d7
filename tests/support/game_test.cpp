/*
 * Puts the game on top of the engine fixture and finds, taps and waits for things in its scenes.
 * playedSounds gathers the key of each sound as it begins, across scenes and restarts, until a
 * test clears it.
 */
#include "support/game_test.h"

#include <chrono>
#include <thread>

#include "engine/scene/scenes.h"
#include "modules/sound/sound_manager.h"

GameTest::GameTest() {
  _game.emplace();
  SoundManager::soundBegan.Add(this, [this](const SourceData& sound) { playedSounds.push_back(sound.key); });
}

void GameTest::Restart() {
  EngineTest::Restart();
  _game.emplace();
}

Ref<Node> GameTest::BuildStage(const std::vector<std::string>& soundOwners) {
  std::string sheets;
  // The comma after the last owner is harmless, since a YAML flow list may end in one.
  for (const std::string& owner : soundOwners) sheets += "DataAssets/Sounds/" + owner + ", ";
  return Build("{use: Templates/Common/Stage, SoundController: {soundSourceDatas: [" + sheets + "]}}");
}

void GameTest::LoadScene(const std::string& name) {
  const std::shared_ptr<SceneLoad> load = Scenes::Load(name);
  ASSERT_TRUE(RunUntil([&] { return load->progress == 1; })) << name << " did not come in";
}

Ref<Node> GameTest::FindNode(std::string_view name) {
  Ref<Node> found;
  Scenes::Root().Walk([&](Node& node) {
    // The check of found keeps the first match even if the walk goes on after false.
    if (!found && node.Name() == name) found = node;
    return !found;
  });
  if (!found) throw EngineError("there is no node " + std::string(name));
  return found;
}

Vec2 GameTest::OnScreen(NodeArg node) { return Camera::WorldToScreen(node->WorldPosition()); }

void GameTest::Tap(NodeArg target) { Tap(OnScreen(target)); }

bool GameTest::RunInRealTimeUntil(const std::function<bool()>& condition, float limitSeconds) {
  const auto isMet = [&] {
    if (condition()) return true;
    // Sleeps only while the condition fails, so each frame of the limit lasts at least its real
    // length.
    std::this_thread::sleep_for(std::chrono::duration<float>(Time::FRAME));
    return false;
  };
  return RunUntil(isMet, limitSeconds);
}
