/*
 * Checks that a source keeps its own time with or without a device, and that a device follows the
 * sources at each Update. Tests without a device just step the game's clock. The others pick SDL's
 * driver through the environment, which must be set before the AudioDevice is made: a driver that
 * doesn't exist, the silent dummy, or disk, which writes the mix to a file.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "engine/resources/index.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace {

class AudioTest : public EngineTest {
 protected:
  static constexpr float SHORT = 0.5f;  // decoded whole
  static constexpr float LONG = 15;     // streamed

  // A source with the shortest baked recording that lasts at least this long.
  static Ref<AudioSource> SourceOf(float seconds) {
    // The map sorts by length, so its first entry is the shortest. Recordings of equal length
    // replace each other, and either will do.
    std::map<float, std::string> byLength;
    for (const auto& [path, length] : Resources::Index().recordingLengths) {
      if (length >= seconds) byLength[length] = path;
    }
    if (byLength.empty()) throw EngineError("no recording is long enough");
    return Build("{name: Speaker, AudioSource: {clip: " + byLength.begin()->second + "}}")->Get<AudioSource>();
  }

  void ExpectToEndAfter(const AudioSource& source, double seconds) {
    const double start = Time::Unscaled();
    ASSERT_TRUE(RunUntil([&] { return !source.IsPlaying(); }));
    // The end is noticed only at a step, so it may be off by a frame.
    EXPECT_NEAR(Time::Unscaled() - start, seconds, Time::FRAME);
  }

  // Decoding takes real time, in which the game's clock stands still here.
  static bool ComesToPlay(AudioDevice& device, int count) {
    // 5000 tries with 2 milliseconds of sleep give up after 10 seconds at the least.
    for (int tries = 0; tries < 5000; ++tries) {
      device.Update();
      if (device.AudibleCount() == count) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
};

TEST_F(AudioTest, WithoutADeviceASoundLastsItsLengthWhateverTheTimeScale) {
  setenv("SDL_AUDIODRIVER", "none such", true);
  AudioDevice device;
  const Ref<AudioSource> source = SourceOf(SHORT);
  // Stops the game's time, so the sound can only end by the unscaled clock.
  Time::SetScale(0);
  source->Play();
  device.Update();
  EXPECT_EQ(device.AudibleCount(), 0);
  ExpectToEndAfter(*source, source->clip->Length());

  // Turning the loop on after the end must not bring the sound back.
  source->loop = true;
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, APauseKeepsThePlace) {
  const Ref<AudioSource> source = SourceOf(SHORT);
  source->Play();
  RunFor(0.25f);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  // The pause is longer than what is left to wait for, so counting it would end the sound too
  // early.
  RunFor(5);
  source->Resume();
  ExpectToEndAfter(*source, source->clip->Length() - 0.25);
}

TEST_F(AudioTest, ALoopGoesOnUntilItsNodeGoesOff) {
  const Ref<AudioSource> source = SourceOf(SHORT);
  source->loop = true;
  source->Play();
  RunFor(5);
  EXPECT_TRUE(source->IsPlaying());
  source->GetNode().SetActive(false);
  // Coming back on doesn't start the sound again; that takes a new Play.
  source->GetNode().SetActive(true);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, TheDeviceMirrorsTheSources) {
  setenv("SDL_AUDIODRIVER", "dummy", true);
  AudioDevice device;
  const Ref<AudioSource> sources[] = {SourceOf(SHORT), SourceOf(SHORT), SourceOf(LONG), SourceOf(LONG)};
  for (const Ref<AudioSource>& source : sources) {
    source->loop = true;
    source->Play();
  }
  ASSERT_TRUE(ComesToPlay(device, 4));
  device.Suspend();
  EXPECT_EQ(device.AudibleCount(), 0);
  // Suspending doesn't touch the sources, so the following updates bring all four back.
  EXPECT_TRUE(ComesToPlay(device, 4));

  // Four ways to fall silent, one for each source. The first three can be undone, and the fourth
  // source is gone, so 3 sound at the end.
  sources[0]->mute = true;
  sources[1]->Stop();
  sources[2]->Pause();
  sources[3]->GetNode().Destroy();
  Step();
  EXPECT_TRUE(ComesToPlay(device, 0));
  sources[0]->mute = false;
  sources[1]->Play();
  sources[2]->Resume();
  EXPECT_TRUE(ComesToPlay(device, 3));
}

TEST_F(AudioTest, ManySoundsTogetherComeOutLoudButUnclipped) {
  constexpr int SOUNDS = 40;
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "mix.raw";
  setenv("SDL_AUDIODRIVER", "disk", true);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), true);
  {
    // The device lives only in this block, so that it is closed and its file complete before the
    // mix is read.
    AudioDevice device;
    for (int i = 0; i < SOUNDS; ++i) SourceOf(SHORT)->Play();
    ASSERT_TRUE(ComesToPlay(device, SOUNDS));
    // No step runs here, so the count falls to 0 only as the device plays the sounds out.
    ASSERT_TRUE(ComesToPlay(device, 0));
  }

  std::ifstream mix(file, std::ios::binary);
  float peak = 0;
  // The file is bare samples without a header, read here as floats.
  for (float sample = 0; mix.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
    peak = std::max(peak, std::abs(sample));
  }
  // The peak must reach the ceiling as well as keep to it: a lower one would mean that the limiter
  // turns the mix down too far.
  EXPECT_NEAR(peak, Limiter::CEILING, 0.001f);
}

}  // namespace
