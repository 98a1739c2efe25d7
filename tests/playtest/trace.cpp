/*
 * Subscribes to the game's events and writes each as one JSON line through Write, which stamps it
 * with time and frame. Sounds that have begun are also kept in _playing, where Update looks for
 * those whose source has gone and writes their end.
 */
#include "playtest/trace.h"

#include <nlohmann/json.hpp>

#include "engine/base/diagnostics.h"
#include "engine/scene/scenes.h"
#include "modules/sound/sound_manager.h"
#include "shell/hero_scene/game_manager.h"

namespace {

double Rounded(double seconds) { return std::round(seconds * 1000) / 1000; }

}  // namespace

Trace::Trace(const std::filesystem::path& file) : _file(file) {
  if (!_file) throw EngineError("cannot write " + file.string());
  Scenes::cameIn.Add(this, [this](const std::string& scene) { Write("scene", scene, {}); });
  Diagnostics::componentStarted.Add(this,
                                    [this](const Component& component) { Write("start", component.ClassName(), {}); });
  SoundManager::soundBegan.Add(this, [this](const SourceData& sound) {
    Write(
        "sound", sound.key,
        {{"length", Rounded(sound.length)}, {"clip", sound.source->clip->Path()}, {"channel", EnumName(sound.eType)}});
    _playing.push_back({sound.GetNode().Get<SourceData>(), sound.key, Time::Frame()});
  });
  GameManager::GameEndCallBackEvent.Add(this, [this] { Write("game_end", Scenes::CurrentName(), {}); });
  Diagnostics::faulted.Add(this, [this](std::string_view fault) { Write("error", fault, {}); });
}

void Trace::Update() {
  std::erase_if(_playing, [this](const Playing& playing) {
    // "began" repeats the frame on the sound's first line, so the two can be paired. The key is a
    // copy, as the source is gone by now.
    if (!playing.sound) Write("sound_end", playing.key, {{"began", playing.firstFrame}});
    return !playing.sound;
  });
}

void Trace::Write(std::string_view event, std::string_view name, nlohmann::ordered_json extra) {
  nlohmann::ordered_json line{{"t", Rounded(Time::Now())}, {"frame", Time::Frame()}, {"event", event}, {"name", name}};
  // Events with nothing to add pass {}, which makes a null value and not an object, and update
  // would throw on that.
  if (extra.is_object()) line.update(extra);
  _file << line << '\n';
}
