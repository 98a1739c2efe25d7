#pragma once

#include "engine/scene/component.h"

namespace Dravo::Module::Sound {

// Starts its node's AudioSource, once, after a delay. The countdown holds while the node's name
// contains "[pause]".
class DelaySoundClip final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetDelay(float delay);  // the node's name is prefixed with "[delay]" until then
  void PlayAudioClip();

 private:
  void OnUpdate() override;

  float _delay = 0;
  bool _isPlaying = false;
};

}  // namespace Dravo::Module::Sound
