#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/scene_entry.h"

// The first scene: it loads the next one, consent or main, while the plug-in plays the intro video.
class IntroVideo final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnIntroVideoFinish();

  std::string _nextSceneName{MAIN_SCENE};
};
