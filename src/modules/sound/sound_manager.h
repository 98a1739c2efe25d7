#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "modules/common/singleton.h"
#include "modules/sound/sound_sheet.h"
#include "modules/sound/source_data.h"

namespace Dravo::Module::Sound {

// Plays every sound of the game by key, on three channels, from the sheets that the scene has
// registered. A play that fails gives an empty handle; a key that is missing, or in two sheets, is a
// fault. Sounds outlive scenes, and new ones do not stop old ones (for that, see SoundController).
class SoundManager final : public PersistentSingleton<SoundManager> {
 public:
  static constexpr int NO_LIMIT = -1;

  // Raised for each sound that begins.
  static inline Event<const SourceData&> soundBegan;

  // Replaces the registered sheets.
  void InitSoundSourceData(SoundSheets soundSourceDatas);
  const SoundSource* GetSoundSourceNull(std::string_view soundKey) const;

  // Music loops. A fade takes two game seconds.
  void PlayBGMByKey(std::string_view soundKey, Callback<> endCallback = {}, bool isFadeVolume = false);
  Ref<SourceData> PlayNarrationByKey(std::string_view soundKey, Callback<> endCallback = {});

  // It does not play while `allowOverlapCount` effects of this key are playing.
  Ref<SourceData> PlayEffectByKey(std::string_view soundKey, int allowOverlapCount = NO_LIMIT,
                                  Callback<> endCallback = {});

  // A voice line, which is heard to its end: it does not start again while a sound of its key plays on
  // the channel, and stopping all effects spares it. StopAll, StopEffect and StopAllNarr still end it.
  Ref<SourceData> PlayLineByKey(EAudioType channel, std::string_view soundKey);

  Ref<SourceData> PlayBGM(const SoundSource& soundSource, Callback<> endCallback = {}, bool isFadeVolume = false);
  Ref<SourceData> PlayNarration(const SoundSource& soundSource, Callback<> endCallback = {});
  Ref<SourceData> PlayEffect(const SoundSource& soundSource, int allowOverlapCount = NO_LIMIT,
                             Callback<> endCallback = {});
  void PlayNarrInOrder(float interval, std::vector<SoundSource> soundSources);

  // Stopping runs no end callback.
  void StopAllBgm() { Stop(EAudioType::Bgm); }
  void StopAllNarr() { Stop(EAudioType::Narration); }
  void StopAllEffect() { Stop(EAudioType::Effect, SPARE_LINES); }
  void StopAll();
  void StopEffect(std::string_view key);  // every effect whose recording's name contains `key`
  void StopAllBgmFadeOut();
  void DestroyAudioSource(Ref<AudioSource> clip);

  // Muting holds for the channel's later sounds too; pausing does not.
  void MuteOnAllBgm() { SetMuted(EAudioType::Bgm, true); }
  void MuteOnAllNarr() { SetMuted(EAudioType::Narration, true); }
  void MuteOnAllEffect() { SetMuted(EAudioType::Effect, true); }
  void MuteOffAllBgm() { SetMuted(EAudioType::Bgm, false); }
  void MuteOffAllNarr() { SetMuted(EAudioType::Narration, false); }
  void MuteOffAllEffect() { SetMuted(EAudioType::Effect, false); }
  bool IsMute(EAudioType type) const { return _channels.at(static_cast<int>(type)).isMute; }

  void PauseAllBgm() { SetState(EAudioType::Bgm, EAudioState::Puase); }
  void PauseAllNarr() { SetState(EAudioType::Narration, EAudioState::Puase); }
  void PauseAllEffect() { SetState(EAudioType::Effect, EAudioState::Puase); }
  void ResumeAllBgm() { SetState(EAudioType::Bgm, EAudioState::Playing); }
  void ResumeAllNarr() { SetState(EAudioType::Narration, EAudioState::Playing); }
  void ResumeAllEffect() { SetState(EAudioType::Effect, EAudioState::Playing); }

 private:
  struct Channel {
    EAudioType type;
    Ref<Node> root;
    std::vector<Ref<SourceData>> sounds;  // oldest first
    bool isMute = false;
    int countInName = -1;
  };

  void OnCreate() override;
  void OnUpdate() override;

  Channel& ChannelOf(EAudioType type) { return _channels.at(static_cast<int>(type)); }
  Ref<SourceData> Begin(EAudioType type, const SoundSource& entry, float volume, Callback<> endCallback);
  void Remove(Ref<SourceData> sound);
  static constexpr bool SPARE_LINES = true;
  void Stop(EAudioType type, bool spareLines = false);
  void SetMuted(EAudioType type, bool isMute);
  void SetState(EAudioType type, EAudioState state);
  Routine CFadeVolume(Ref<AudioSource> audioSource);
  Routine CPlayNarrInOrder(float interval, std::vector<SoundSource> soundSources);

  std::array<Channel, static_cast<int>(EAudioType::Size)> _channels{
      {{EAudioType::Bgm}, {EAudioType::Narration}, {EAudioType::Effect}}};
  SoundSheets _soundSourceDatas;
};

}  // namespace Dravo::Module::Sound

using Dravo::Module::Sound::SoundManager;
