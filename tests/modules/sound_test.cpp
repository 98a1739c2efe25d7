/*
 * Plays effects, narration and music from a small stage and checks which sounds start, overlap,
 * end or stop. Sounds are asked for by key, which is looked up in the registered sheets;
 * references to playing sounds turn null once the sound is gone. The controller also runs loops
 * and fades. Tests advance simulated time, often by the length of a recording, and count finished
 * callbacks in ends.
 */
#include <set>

#include "modules/sound/delay_sound_clip.h"
#include "modules/sound/sound_controller.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The keys set up the cases: either has two variants, voice one recording per language, english no
// Korean one, and twice stands in both sheets, which makes it ambiguous.
constexpr const char* STAGE = R"(
use: Templates/Common/Stage
SoundController:
  soundSourceDatas:
    - soundSourceList:
        - {key: music, clipDatas: [{audioClipKr: Sounds/common/eff_bomb}]}
        - {key: eff_bomb, clipDatas: [{audioClipKr: Sounds/common/eff_bomb}]}
        - {key: eff_fail, clipDatas: [{audioClipKr: Sounds/common/eff_fail}]}
        - {key: either, clipDatas: [{audioClipKr: Sounds/common/eff_bomb}, {audioClipKr: Sounds/common/eff_fail}]}
        - {key: voice, clipDatas: [{audioClipKr: Sounds/shell/narr_main_01.kr, audioClipEn: Sounds/shell/narr_main_01.en}]}
        - {key: english, clipDatas: [{audioClipEn: Sounds/shell/narr_main_01.en}]}
        - {key: twice, clipDatas: [{audioClipKr: Sounds/common/eff_bomb}]}
    - soundSourceList:
        - {key: twice, clipDatas: [{audioClipKr: Sounds/common/eff_bomb}]}
)";

class SoundTest : public GameTest {
 protected:
  static std::string RecordingOf(Ref<SourceData> sound) { return sound->source->clip->Name(); }
  Ref<SourceData> Music() { return manager.GetNode().Child(0)->GetInChildren<SourceData>(); }
  Callback<> Count() {
    return {this, [this] { ++ends; }};
  }

  Ref<SoundController> controller = Build(STAGE)->Get<SoundController>();
  SoundManager& manager = SoundManager::Instance();
  int ends = 0;
};

TEST_F(SoundTest, PicksAVariantInTheChosenLanguage) {
  std::set<std::string> heard;
  // If both variants are equally likely, 30 draws miss one of them with a chance of 2 / 2^30,
  // about one in 537 million. The clips are listed as Korean but play while English is chosen, so
  // a missing English clip falls back to the Korean one.
  for (int i = 0; i < 30; ++i) heard.insert(RecordingOf(manager.PlayEffectByKey("either")));
  EXPECT_THAT(heard, ElementsAre("eff_bomb", "eff_fail"));

  EXPECT_EQ(RecordingOf(manager.PlayNarrationByKey("voice")), "narr_main_01.en");
  Util::GetInstance().SetLanguage("Korean");
  EXPECT_EQ(RecordingOf(manager.PlayNarrationByKey("voice")), "narr_main_01.kr");
}

TEST_F(SoundTest, MistakesAreFaultsAndPlayNothing) {
  Util::GetInstance().SetLanguage("Korean");
  for (const char* key : {"absent", "twice", "english"}) EXPECT_EQ(LengthOf(manager.PlayEffectByKey(key)), 0);
  manager.PlayEffectByKey("eff_bomb", 0);
  manager.PlayEffectByKey("eff_bomb", -2);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("not exist key: absent"),
                                        HasSubstr("duplicated key (SoundSourceDataCount :: 2 key count :: 2)"),
                                        HasSubstr("targetClip is null"), HasSubstr("other than zero")));
  EXPECT_THAT(playedSounds, testing::IsEmpty());
}

TEST_F(SoundTest, ASheetMayChangeWhileItIsRegistered) {
  SoundSourceData& sheet = *controller->soundSourceDatas.front();
  SoundSource renamed = sheet.GetSoundSourcesDic().at("eff_fail");
  renamed.key = "new";
  sheet.Clear();
  sheet.Add(renamed);
  EXPECT_EQ(RecordingOf(manager.PlayEffectByKey("new")), "eff_fail");
  // With the first sheet's entry cleared away, the key is found in one sheet and no longer
  // clashes.
  EXPECT_TRUE(manager.PlayEffectByKey("twice"));

  sheet.Add(renamed);
  EXPECT_THROW(sheet.GetSoundSourcesDic(), EngineError);
}

TEST_F(SoundTest, TheOverlapLimitCountsEveryLiveEffectOfTheKey) {
  const float length = manager.PlayEffectByKey("eff_bomb")->length;
  EXPECT_TRUE(manager.PlayEffectByKey("eff_bomb", 2));
  EXPECT_FALSE(manager.PlayEffectByKey("eff_bomb", 2));
  EXPECT_TRUE(manager.PlayEffectByKey("eff_fail", 1));

  // Part of a key is enough to stop eff_bomb. Stopped effects leave the count at once, with no
  // frame in between, while eff_fail still runs and stays at its limit.
  manager.StopEffect("eff_bo");
  EXPECT_TRUE(manager.PlayEffectByKey("eff_bomb", 1));
  EXPECT_FALSE(manager.PlayEffectByKey("eff_fail", 1));
  RunFor(length + 0.1f);
  EXPECT_TRUE(manager.PlayEffectByKey("eff_bomb", 1));
}

TEST_F(SoundTest, ALineIsHeardToItsEndAndNeverOverItself) {
  for (const EAudioType channel : {EAudioType::Effect, EAudioType::Narration}) {
    playedSounds.clear();
    const std::string key = channel == EAudioType::Effect ? "eff_bomb" : "voice";
    const Ref<SourceData> line = manager.PlayLineByKey(channel, key);
    const Ref<SourceData> plain = manager.PlayEffectByKey("eff_fail");
    RunFor(line->length / 2);
    EXPECT_EQ(manager.PlayLineByKey(channel, key), line);
    manager.StopAllEffect();
    Step();
    // StopAllEffect spares a line, even on the effect channel; StopAll below does not.
    EXPECT_TRUE(line);
    EXPECT_FALSE(plain);

    RunFor(line->length / 2 + 0.1f);
    EXPECT_FALSE(line);
    const Ref<SourceData> again = manager.PlayLineByKey(channel, key);
    EXPECT_THAT(playedSounds, ElementsAre(key, "eff_fail", key));
    manager.StopAll();
    Step();
    EXPECT_FALSE(again);
  }
}

TEST_F(SoundTest, OnlyASoundThatPlaysOutRunsItsCallback) {
  controller->PlayBGMByKey("music", Count());
  controller->PlayNarrationByKey("voice", Count());
  // The same key again replaces the narration, and the first callback is dropped with it. The
  // music plays on, so of three callbacks one runs.
  const Ref<SourceData> replacement = controller->PlayNarrationByKey("voice", Count());
  Util::PauseAll();
  RunFor(5);
  EXPECT_EQ(ends, 0);

  Util::ResumeAll();
  RunFor(replacement->length - 0.1f);
  EXPECT_EQ(ends, 0);
  RunFor(2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(replacement);
  EXPECT_TRUE(Music()->source->IsPlaying());
}

TEST_F(SoundTest, AnEndCallbackMayStopAndStartSounds) {
  const auto replaceAll = [this] {
    // Stops the second sound, which is due to end at the same time, before its callback can run.
    manager.StopAll();
    manager.PlayEffectByKey("eff_bomb", 1, Count());
  };
  const float length = manager.PlayEffectByKey("eff_bomb", -1, {this, replaceAll})->length;
  manager.PlayEffectByKey("eff_bomb", -1, {this, [] { ADD_FAILURE() << "this one was stopped"; }});
  RunFor(2 * length + 0.1f);
  EXPECT_EQ(ends, 1);
}

TEST_F(SoundTest, MutingHoldsForLaterSoundsOfThatChannel) {
  manager.MuteOnAllBgm();
  manager.PlayBGMByKey("music");
  EXPECT_TRUE(Music()->source->mute);
  EXPECT_FALSE(manager.PlayEffectByKey("eff_bomb")->source->mute);
  manager.MuteOffAllBgm();
  EXPECT_FALSE(Music()->source->mute);
}

TEST_F(SoundTest, MusicFadesInAndOutAndMayBeStoppedMeanwhile) {
  controller->PlayBGMByKey("music", {}, true);
  RunFor(1);
  // Starting again restarts the two-second fade: one second later the volume is 1 / 2 = 0.5, where
  // the first fade would have been complete.
  controller->PlayBGMByKey("music", {}, true);
  RunFor(1);
  EXPECT_NEAR(Music()->source->volume, 0.5f, 0.02f);
  RunFor(1.1f);

  controller->StopAllBgmFadeOut();
  RunFor(1.9f);
  EXPECT_LT(Music()->source->volume, 0.1f);
  RunFor(0.2f);
  EXPECT_FALSE(Music());
}

TEST_F(SoundTest, AnIntervalLoopRunsOnceForItsKeyUntilItIsStopped) {
  controller->PlayEffectLoopWithInterval("eff_bomb", 2, 1);
  // The key already has a loop, so this call is ignored; with its delay of 0 it would have been
  // heard within the first 0.9 s.
  controller->PlayEffectLoopWithInterval("eff_bomb", 2, 0);
  RunFor(0.9f);
  EXPECT_EQ(playedSounds.size(), 0);
  // At 3.3 s an interval counted from the first sound's start at 1 s would already have brought
  // the second one, at 3 s.
  RunFor(2.4f);
  EXPECT_EQ(playedSounds.size(), 1) << "the interval begins when the sound ends";
  Util::PauseAll();
  RunFor(10);
  EXPECT_EQ(playedSounds.size(), 1) << "a paused game holds the loop";
  Util::ResumeAll();

  ASSERT_TRUE(RunUntil([&] { return playedSounds.size() == 2; }, 1));
  controller->StopEffectLoopWithInterval();
  RunFor(0.1f);
  EXPECT_FALSE(manager.GetNode().GetInChildren<SourceData>());
  RunFor(10);
  EXPECT_EQ(playedSounds.size(), 2);
}

TEST_F(SoundTest, ALoopThatFailedBlocksItsKeyUntilItIsStopped) {
  for (const std::size_t faults : {1, 0}) {
    controller->PlayEffectLoopWithInterval("absent", 1);
    RunFor(3);
    // The first round reports one fault, although 3 s span several intervals; the second reports
    // none, because the failed loop still holds the key.
    EXPECT_EQ(TakeFaults().size(), faults);
  }
  controller->StopEffectLoopWithInterval("other", "absent");
  controller->PlayEffectLoopWithInterval("absent");
  Step();
  EXPECT_EQ(TakeFaults().size(), 1);
}

TEST_F(SoundTest, SequencesWaitForEachSoundButTheLast) {
  controller->PlayNarrInOrder(1, 0, Count(), {"eff_bomb", "eff_fail"});
  RunFor(1.2f);
  EXPECT_THAT(playedSounds, ElementsAre("eff_bomb"));
  ASSERT_TRUE(RunUntil([&] { return playedSounds.size() == 2; }, 1));
  // The callback has run by the time the last sound starts; it does not wait for that sound to
  // end.
  EXPECT_EQ(ends, 1);

  manager.PlayNarrInOrder(0, {*manager.GetSoundSourceNull("voice"), *manager.GetSoundSourceNull("either")});
  RunFor(0.3f);
  EXPECT_EQ(playedSounds.back(), "voice");
  // Stopping the current line does not end the sequence; the next one starts within a few frames.
  manager.StopAllNarr();
  Step(4);
  EXPECT_EQ(playedSounds.back(), "either");
}

TEST_F(SoundTest, ADelayedClipCountsDownUnlessPaused) {
  const Ref<Node> bell = Build("{name: Bell, AudioSource: {clip: Sounds/common/eff_bomb}, DelaySoundClip: {}}");
  bell->Get<Dravo::Module::Sound::DelaySoundClip>()->SetDelay(1);
  // The countdown takes its state from the node's name: [pause] in it holds the clip, and [delay]
  // lets it run for 1 s, after which it plays and the tag is removed.
  bell->SetName(bell->Name() + "[pause]");
  RunFor(1.1f);
  EXPECT_FALSE(bell->Get<AudioSource>()->IsPlaying());

  bell->SetName("[delay]Bell");
  RunFor(1.1f);
  EXPECT_TRUE(bell->Get<AudioSource>()->IsPlaying());
  EXPECT_EQ(bell->Name(), "Bell");
}

}  // namespace
