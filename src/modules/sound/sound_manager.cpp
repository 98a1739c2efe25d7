/*
 * Plays sounds as child nodes, each with an AudioSource and a SourceData, under one root per
 * channel. The play calls find an entry, settle volume and limits, and meet in Begin, which builds
 * the node and lists it in its channel. OnUpdate picks out the sounds that have run out, calls
 * their callbacks and removes them. Stops and fade-outs also end in Remove, which keeps lists and
 * nodes in step. Muting is remembered per channel, pausing only in the sounds themselves.
 */
#include "modules/sound/sound_manager.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "modules/sound/sound_util.h"

namespace Dravo::Module::Sound {
namespace {

constexpr float FULL_VOLUME = 1;
constexpr float NARRATION_VOLUME = 0.7f;
constexpr float FADE_PER_SECOND = 0.5f;
// Begin indexes this by the number of the EAudioType, so the order must follow the enumeration.
constexpr std::array CHANNEL_LABELS{"BGM", "NARRATION", "EFFECT"};

std::string RootName(EAudioType type, int sounds) {
  return fmt::format("===[{}]({})==========================================", EnumName(type), sounds);
}

AudioClipPtr ChooseClip(const SoundSource& entry) {
  // An entry may hold several clips, and one is drawn at random at each play. An empty list is
  // caught before the draw.
  AudioClipPtr clip = entry.clipDatas.empty() ? nullptr : Util::SelectRandom(entry.clipDatas).GetClipOrNull();
  if (!clip) ReportFault("targetClip is null: " + entry.key);
  return clip;
}

bool HasEnded(Ref<SourceData> sound) {
  // The state keeps a paused sound from being taken for one that has run out.
  return sound->eState == EAudioState::Playing && !sound->source->loop && !sound->source->IsPlaying();
}

}  // namespace

void SoundManager::OnCreate() {
  PersistentSingleton::OnCreate();
  if (IsDestroyed()) return;
  for (Channel& channel : _channels) channel.root = Node::Create(RootName(channel.type, 0), GetNode());
}

void SoundManager::OnUpdate() {
  std::vector<Ref<SourceData>> ended;
  for (Channel& channel : _channels) {
    const int count = channel.root->ChildCount();
    if (std::exchange(channel.countInName, count) != count) channel.root->SetName(RootName(channel.type, count));
    // Gathered first and handled afterwards, since a callback may start or stop sounds and so
    // change the lists being walked.
    std::ranges::copy_if(channel.sounds, std::back_inserter(ended), HasEnded);
  }

  for (const Ref<SourceData>& sound : ended) {
    if (sound->GetNode().IsDestroyed()) continue;  // an earlier callback has stopped it
    sound->OnEndCallback();
    Remove(sound);
  }
}

void SoundManager::InitSoundSourceData(SoundSheets soundSourceDatas) {
  // The new sheets replace the old ones and are not added to them.
  _soundSourceDatas = std::move(soundSourceDatas);
}

const SoundSource* SoundManager::GetSoundSourceNull(std::string_view soundKey) const {
  return Util::GetSoundSourceNull(_soundSourceDatas, soundKey);
}

void SoundManager::PlayBGMByKey(std::string_view soundKey, Callback<> endCallback, bool isFadeVolume) {
  if (const SoundSource* entry = GetSoundSourceNull(soundKey)) PlayBGM(*entry, std::move(endCallback), isFadeVolume);
}

Ref<SourceData> SoundManager::PlayNarrationByKey(std::string_view soundKey, Callback<> endCallback) {
  const SoundSource* entry = GetSoundSourceNull(soundKey);
  return entry ? PlayNarration(*entry, std::move(endCallback)) : nullptr;
}

Ref<SourceData> SoundManager::PlayEffectByKey(std::string_view soundKey, int allowOverlapCount,
                                              Callback<> endCallback) {
  const SoundSource* entry = GetSoundSourceNull(soundKey);
  return entry ? PlayEffect(*entry, allowOverlapCount, std::move(endCallback)) : nullptr;
}

Ref<SourceData> SoundManager::PlayLineByKey(EAudioType channel, std::string_view soundKey) {
  // A sound of this key that is already in the channel is returned and not restarted, whether or
  // not it began as a line.
  for (const Ref<SourceData>& sound : ChannelOf(channel).sounds) {
    if (sound->key == soundKey) return sound;
  }
  const SoundSource* entry = GetSoundSourceNull(soundKey);
  if (!entry) return {};
  const float volume = channel == EAudioType::Narration ? NARRATION_VOLUME : FULL_VOLUME;
  const Ref<SourceData> sound = Begin(channel, *entry, volume, {});
  if (sound) sound->isLine = true;
  return sound;
}

Ref<SourceData> SoundManager::PlayBGM(const SoundSource& soundSource, Callback<> endCallback, bool isFadeVolume) {
  const float volume = isFadeVolume ? 0 : FULL_VOLUME;
  const Ref<SourceData> sound = Begin(EAudioType::Bgm, soundSource, volume, std::move(endCallback));
  // Starting from 0 makes CFadeVolume fade in, as it takes only exactly full volume for a
  // fade-out.
  if (sound && isFadeVolume) StartRoutine(CFadeVolume(sound->source));
  return sound;
}

Ref<SourceData> SoundManager::PlayNarration(const SoundSource& soundSource, Callback<> endCallback) {
  return Begin(EAudioType::Narration, soundSource, NARRATION_VOLUME, std::move(endCallback));
}

Ref<SourceData> SoundManager::PlayEffect(const SoundSource& soundSource, int allowOverlapCount,
                                         Callback<> endCallback) {
  if (allowOverlapCount == 0) {
    ReportFault("allowOverlapPlay : Please enter a value other than zero");
    return {};
  }
  const auto hasThisKey = [&](const Ref<SourceData>& sound) { return sound->key == soundSource.key; };
  // With a limit of 2 and two effects of this key in the channel, a third is refused and the
  // caller gets an empty Ref.
  if (allowOverlapCount != NO_LIMIT &&
      std::ranges::count_if(ChannelOf(EAudioType::Effect).sounds, hasThisKey) >= allowOverlapCount) {
    return {};
  }
  return Begin(EAudioType::Effect, soundSource, FULL_VOLUME, std::move(endCallback));
}

Ref<SourceData> SoundManager::Begin(EAudioType type, const SoundSource& entry, float volume, Callback<> endCallback) {
  // Chosen before the node is made, so that a missing clip leaves no empty node behind.
  const AudioClipPtr clip = ChooseClip(entry);
  if (!clip) return {};

  Channel& channel = ChannelOf(type);
  const char* label = CHANNEL_LABELS.at(static_cast<int>(type));
  const Ref<Node> node =
      Node::Create(fmt::format("[{}] {} : {}", label, channel.root->ChildCount(), entry.key), channel.root);

  const Ref<AudioSource> source = node->Add<AudioSource>();
  source->clip = clip;
  source->volume = volume;
  source->loop = type == EAudioType::Bgm;
  source->mute = channel.isMute;
  source->Play();

  const Ref<SourceData> sound = node->Add<SourceData>();
  sound->key = entry.key;
  sound->eType = type;
  sound->length = clip->Length();
  sound->OnEndCallback = std::move(endCallback);
  sound->source = source;
  channel.sounds.push_back(sound);
  // Raised last, when the sound is complete and already in its channel's list, where a listener
  // may look for it.
  soundBegan.Raise(*sound);
  return sound;
}

void SoundManager::PlayNarrInOrder(float interval, std::vector<SoundSource> soundSources) {
  StartRoutine(CPlayNarrInOrder(interval, std::move(soundSources)));
}

Routine SoundManager::CPlayNarrInOrder(float interval, std::vector<SoundSource> soundSources) {
  for (const SoundSource& entry : soundSources) {
    // An entry that cannot be played is skipped, though the interval after it is still waited out.
    if (const Ref<SourceData> sound = PlayNarration(entry)) co_await WaitForEndSound(sound);
    co_await Wait(interval);
  }
}

void SoundManager::StopAll() {
  StopAllBgm();
  Stop(EAudioType::Effect);
  StopAllNarr();
}

void SoundManager::StopEffect(std::string_view key) {
  // Walks a copy, because Remove takes the sound out of the real list.
  for (const Ref<SourceData>& sound : std::vector(ChannelOf(EAudioType::Effect).sounds)) {
    // The key is sought inside the clip's name, not compared with the sound's key: cat also stops
    // a clip named cat_long.
    if (sound->source->clip->Name().find(key) == std::string::npos) continue;
    Log::Info("Effect KEY Stop (Contains) : {}", key);
    Remove(sound);
  }
}

void SoundManager::StopAllBgmFadeOut() {
  for (const Ref<SourceData>& sound : std::vector(ChannelOf(EAudioType::Bgm).sounds)) {
    StartRoutine(CFadeVolume(sound->source));
  }
}

// Music at full volume fades out and is removed; any other fades in.
Routine SoundManager::CFadeVolume(Ref<AudioSource> audioSource) {
  const bool fadesOut = audioSource->volume == FULL_VOLUME;
  const float goal = fadesOut ? 0 : FULL_VOLUME;
  const float rate = fadesOut ? -FADE_PER_SECOND : FADE_PER_SECOND;
  // The Ref is tested again after each frame, as the sound may have been removed meanwhile. The
  // clamp makes the volume land exactly on the goal, which ends the loop; at 0.5 a second a whole
  // fade takes about 2 seconds.
  while (audioSource && audioSource->volume != goal) {
    audioSource->volume = std::clamp(audioSource->volume + rate * Time::Delta(), 0.0f, FULL_VOLUME);
    co_await NextFrame();
  }
  if (fadesOut) DestroyAudioSource(audioSource);
}

void SoundManager::DestroyAudioSource(Ref<AudioSource> clip) {
  if (clip) Remove(clip->GetNode().Get<SourceData>());
}

// Takes its argument by value, since a reference into the list would no longer name this sound
// after the erase. OnEndCallback is not called here, so a sound that is stopped reports no end.
void SoundManager::Remove(Ref<SourceData> sound) {
  if (!sound) return;
  std::erase(ChannelOf(sound->eType).sounds, sound);
  sound->source->Stop();
  sound->GetNode().Destroy();
}

void SoundManager::Stop(EAudioType type, bool spareLines) {
  for (const Ref<SourceData>& sound : std::vector(ChannelOf(type).sounds)) {
    if (!spareLines || !sound->isLine) Remove(sound);
  }
}

void SoundManager::SetMuted(EAudioType type, bool isMute) {
  Channel& channel = ChannelOf(type);
  channel.isMute = isMute;
  for (const Ref<SourceData>& sound : channel.sounds) sound->source->mute = isMute;
}

void SoundManager::SetState(EAudioType type, EAudioState state) {
  for (const Ref<SourceData>& sound : ChannelOf(type).sounds) {
    // Only sounds already in the channel are touched; the channel keeps no state for those that
    // begin later. HasEnded reads this value.
    sound->eState = state;
    if (state == EAudioState::Puase) {
      sound->source->Pause();
    } else {
      sound->source->Resume();
    }
  }
}

}  // namespace Dravo::Module::Sound
