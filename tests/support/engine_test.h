#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/prelude.h"
#include "support/temporary_folder.h"

// A running engine with the baked game, an empty scene and a fresh data folder. Any fault that the
// test does not take fails it. The fixture can own listeners and tweens: pass `this`.
class EngineTest : public testing::Test, public Object {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Ends the engine and starts another with `options`, as a new run of the game would.
  void Restart();

  // Builds a node from scene data.
  static Ref<Node> Build(const std::string& yaml, Ref<Node> parent = {});

  void Step(int frames = 1);
  void RunFor(float seconds);  // of the frame clock, whatever the time scale

  // False if the condition has not held within the limit.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 30);

  // The pointer, in screen positions. Each of these steps until the game has seen it.
  void Press(Vec2 at);
  void MoveTo(Vec2 to, float seconds = Time::FRAME);
  void Release();
  void Tap(Vec2 at);
  void Drag(Vec2 from, Vec2 to, float seconds);

  std::vector<std::string> TakeFaults();

  EngineOptions options;
  std::vector<std::string> openedUrls;

 private:
  TemporaryFolder _dataFolder;
  std::optional<Engine> _engine;
  std::vector<std::string> _faults;
};

namespace glm {
void PrintTo(const Vec2& vector, std::ostream* out);
}  // namespace glm
