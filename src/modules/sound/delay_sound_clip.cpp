/*
 * Counts a delay down in OnUpdate and then starts the node's AudioSource, with _isPlaying turning
 * away the calls that OnUpdate goes on making afterwards.
 */
#include "modules/sound/delay_sound_clip.h"

#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"

namespace Dravo::Module::Sound {
namespace {

constexpr std::string_view DELAY_PREFIX = "[delay]";

}  // namespace

void DelaySoundClip::Describe(Fields& fields) { fields.Optional("_delay", _delay); }

void DelaySoundClip::SetDelay(float delay) {
  if (delay <= 0) return PlayAudioClip();
  _delay = delay;
  GetNode().SetName(std::string(DELAY_PREFIX) + GetNode().Name());
}

void DelaySoundClip::PlayAudioClip() {
  if (std::exchange(_isPlaying, true)) return;
  Node& node = GetNode();
  // A delay that came in through Describe put no prefix on the name, so there may be none to cut
  // off.
  if (node.NameContains(DELAY_PREFIX)) node.SetName(node.Name().substr(DELAY_PREFIX.size()));
  node.Get<AudioSource>()->Play();
}

void DelaySoundClip::OnUpdate() {
  if (_delay <= 0) {
    PlayAudioClip();
  } else if (!GetNode().NameContains("[pause]")) {
    // A delay of 0.5 with frames of 0.3 goes to 0.2, then to -0.1, and the third update plays.
    _delay -= Time::Delta();
  }
}

}  // namespace Dravo::Module::Sound
