#pragma once

#include "support/game_test.h"

// A stage, and scene data placed in its panels. Game positions are screen positions.
class ToolkitTest : public GameTest {
 protected:
  ToolkitTest() { BuildStage(); }

  static Util& Hub() { return Util::GetInstance(); }
  static Ref<Node> InGame(const std::string& yaml) { return Build(yaml, Hub().GameTransformPanel); }
  static Ref<Node> InInterface(const std::string& yaml) { return Build(yaml, Hub().UITransformPanel); }

  // Notes `name` in `heard` whenever the event is raised.
  void Listen(Event<>& event, const std::string& name) {
    event.Add(this, [this, name] { heard += (heard.empty() ? "" : " ") + name; });
  }

  std::string heard;
};
