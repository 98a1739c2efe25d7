#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/util.h"
#include "support/engine_test.h"

// The whole game on a running engine, with the default settings and no scene yet.
class GameTest : public EngineTest {
 protected:
  GameTest();

  // Ends the game and starts it again with `options`, as a new run would. Preferences stay.
  void Restart();

  // What every scene has: camera, panels, hub and fade parent, with a SoundController for the sheets of these owners.
  static Ref<Node> BuildStage(const std::vector<std::string>& soundOwners = {"common"});

  // Steps until the scene has come in.
  void LoadScene(const std::string& name);

  // The first node of that name, switched on or not. Throws when there is none.
  static Ref<Node> FindNode(std::string_view name);
  static Vec2 OnScreen(NodeArg node);

  using EngineTest::Tap;
  void Tap(NodeArg target);

  // Like RunUntil, but at the pace of the wall clock, for what waits on the network.
  [[nodiscard]] bool RunInRealTimeUntil(const std::function<bool()>& condition, float limitSeconds = 20);

  std::vector<std::string> playedSounds;  // their keys, in order

 private:
  std::optional<Game> _game;
};
