#pragma once

#include "core/shell_state.h"
#include "engine/scene/node.h"

// The title picture, which covers the main scene at its first entry and after a change of language.
class TitlePicture final : public Component, private MainSceneState {
 public:
  static constexpr float FADE_TIME = 2;
  static constexpr float HOLD_TIME = 2;
  static constexpr float DURATION = FADE_TIME + HOLD_TIME + FADE_TIME;

  // Whether the scene that is coming in begins with it.
  static bool IsDue() { return !_firstStarted || _languageChanged; }

  void Describe(Fields& fields) override;

  // Shows the title if it is due, and else the scene at once.
  void OpenScene();

 private:
  Routine SplashImage();

  Ref<Node> frontPanel;
};
