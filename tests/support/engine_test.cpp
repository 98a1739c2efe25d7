/*
 * Runs an engine frame by frame, with waits and pointer moves all reduced to Step. Faults gather
 * in _faults from before the first engine starts, and whatever TakeFaults has not removed fails
 * the test in the destructor.
 */
#include "support/engine_test.h"

#include "engine/base/diagnostics.h"
#include "support/baked_data.h"

namespace {

// Rounds to the nearest frame, so a quotient just below a whole number loses none; less than half
// a frame gives 0.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Time::FRAME)); }

}  // namespace

EngineTest::EngineTest() {
  options.resourceFolder = BakedDataFolder();
  options.playerDataFolder = _dataFolder.Path();
  options.openUrl = [this](const std::string& url) { openedUrls.push_back(url); };
  Diagnostics::faulted.Add(this, [this](std::string_view fault) { _faults.emplace_back(fault); });
  Restart();
}

EngineTest::~EngineTest() {
  // The engine ends before the check, so that faults raised by its shutdown count too.
  _engine.reset();
  EXPECT_THAT(_faults, testing::IsEmpty());
}

void EngineTest::Restart() {
  _engine.reset();
  _engine.emplace(options);
}

Ref<Node> EngineTest::Build(const std::string& yaml, Ref<Node> parent) {
  return Node::Build(Data::Parse(yaml, "test.yaml"), parent);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) _engine->Step();
}

void EngineTest::RunFor(float seconds) { Step(FramesIn(seconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
  // A condition that already holds costs no step. It is asked once more on return, so it must bear
  // repeated calls.
  for (int left = FramesIn(limitSeconds); left > 0 && !condition(); --left) Step();
  return condition();
}

void EngineTest::Press(Vec2 at) {
  Input::MovePointer(at);
  Input::PressPointer();
  Step();
}

void EngineTest::MoveTo(Vec2 to, float seconds) {
  const Vec2 from = Input::PointerPosition();
  const int frames = std::max(1, FramesIn(seconds));
  for (int i = 1; i <= frames; ++i) {
    // The last frame uses the target itself, free of rounding from the mix.
    Input::MovePointer(i == frames ? to : glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Step();
  }
}

void EngineTest::Release() {
  Input::ReleasePointer();
  Step();
}

void EngineTest::Tap(Vec2 at) {
  Press(at);
  Release();
}

void EngineTest::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

std::vector<std::string> EngineTest::TakeFaults() { return std::exchange(_faults, {}); }

void glm::PrintTo(const Vec2& vector, std::ostream* out) { *out << '(' << vector.x << ", " << vector.y << ')'; }
