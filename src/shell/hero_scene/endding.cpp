/*
 * Plays a hero's ending and moves the game on to the next hero. The start sets off the music and
 * one narration routine, which runs the hero's script and then awaits the routine that leaves the
 * scene. CarouselState links the two halves: the script is chosen by the current hero, the
 * carousel is then advanced, and the new value decides which scene to load.
 */
#include "shell/hero_scene/endding.h"

#include "core/layout.h"
#include "core/scene_controller.h"
#include "core/shell_state.h"
#include "core/sound_cues.h"
#include "engine/prelude.h"
#include "shell/scene_entry.h"

namespace {

struct Script {
  std::string_view effect;
  std::vector<std::string_view> lines;
};

// In the order of EheroType.
const std::array<Script, 10> SCRIPTS{{
    {"", {"narr_ed_1"}},
    {"", {"narr_ed_02_01", "narr_ed_02_02"}},
    {"eff_end_applause", {"narr_ed_03_01", "narr_ed_03_02"}},
    {"eff_end_applause", {"narr_ed_04_01", "narr_ed_04_02", "narr_ed_04_03"}},
    {"eff_end_applause", {"narr_ed_05_01", "narr_ed_05_02"}},
    {"eff_captainsurri_end", {"narr_ed_06_01"}},
    {"eff_end_ironnuvaki", {"narr_ed_07_01", "narr_ed_07_02"}},
    {"eff_end_frozenwenzi", {"narr_ed_08_01", "narr_ed_08_02"}},
    {"eff_sherlockgumo_end", {"narr_ed_09_01", "narr_ed_09_02"}},
    {"eff_rainbow_end", {"narr_ed_10_01", "narr_ed_10_02", "narr_ed_10_03"}},
}};

constexpr float SECOND_FLY_PAST = 8;  // seconds into Captain Surri's ending

// Turns the carousel by one place, so that the main scene would show the next hero in the centre.
void AdvanceHero() {
  using State = CarouselState;
  // After the last hero the type wraps round and the index returns to 0; otherwise both go up by
  // one, so they stay in step.
  const bool wasLast = State::EcurrentHeroType == EheroType::RainbowSurri;
  State::EcurrentHeroType =
      wasLast ? EheroType::SuperNuvaki : static_cast<EheroType>(static_cast<int>(State::EcurrentHeroType) + 1);
  State::beforeIdx = wasLast ? 0 : State::beforeIdx + 1;

  auto& positions = State::_savedPosition;
  // Without saved positions the order list is left unturned as well.
  if (!positions || positions->empty()) return;
  // The lists turn in opposite directions: positions a, b, c become c, a, b, while the order a, b,
  // c becomes b, c, a.
  std::rotate(positions->begin(), positions->end() - 1, positions->end());
  if (auto& order = State::_characterInOrderList) std::rotate(order->begin(), order->begin() + 1, order->end());
}

}  // namespace

void Endding::Describe(Fields& fields) {
  fields.Optional("_objectByHeightOfBannerTransforms", _objectByHeightOfBannerTransforms);
}

void Endding::OnStart() {
  PlayMusic("music_ed");
  StartRoutine(&Endding::CoNarration);
}

Routine Endding::CoNarration() {
  co_await Wait(0.5f);
  const EheroType hero = CarouselState::EcurrentHeroType;
  // Hero values count from 1 and the table from 0, so hero 6 reads index 5. A value outside 1 to
  // 10 throws.
  const Script& script = SCRIPTS.at(static_cast<int>(hero) - 1);
  if (hero == EheroType::ThorTavo) StartRoutine(&Endding::CoThunderSound);
  if (hero == EheroType::SherlockGumo) LiftAboveBanner(_objectByHeightOfBannerTransforms);
  if (!script.effect.empty()) PlayEffect(script.effect);

  // The narration is not awaited here. The effect, already started once above, is played again 8
  // seconds later, and that second play is what the routine waits for.
  if (hero == EheroType::CaptainSurri) {
    PlayNarration(script.lines.front());
    co_await Wait(SECOND_FLY_PAST);
    co_await PlayEffectAndWait(script.effect);
  } else {
    for (const std::string_view line : script.lines) co_await Narrate(line);
  }

  co_await Wait(1.5f);
  // The thunder loop has no end of its own, so it must be stopped before leaving.
  StopRoutine(&Endding::CoThunderSound);
  co_await WaitForAd();
}

// The first thunder comes after 0.5 seconds, and the next ones follow every 1.667 seconds (1.167 +
// 0.5).
Routine Endding::CoThunderSound() {
  for (;;) {
    co_await Wait(0.5f);
    PlayEffect("eff_game1_thunder1");
    co_await Wait(1.167f);
  }
}

Routine Endding::WaitForAd() {
  co_await Wait(1);
  Util::GetInstance().FadeOut(1);
  co_await Wait(1);
  AdvanceHero();
  // Sounds outlive their scene, so they are ended here, once the second given to the fade has
  // passed.
  SoundManager::Instance().StopAll();

  // The hero has already been advanced, so the first hero here means that the tenth has just
  // finished. Otherwise the enumerator's name doubles as the scene's name.
  if (CarouselState::EcurrentHeroType == EheroType::SuperNuvaki) {
    SceneController::instance().LoadSceneReady(MAIN_SCENE);
    co_await Wait(1);
    SceneController::instance().LoadScene(MAIN_SCENE);
  } else {
    const std::string_view scene = EnumName(CarouselState::EcurrentHeroType);
    SceneController::instance().LoadSceneReady(scene);
    EnterHeroScene(scene);
  }
}
