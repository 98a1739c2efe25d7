/*
 * Runs a hero's opening in two button steps: answering an alarm, then holding a button until the
 * hero has transformed. CoNextStep prepares a step, the three button operations react to the
 * player, and ButtonUpComplete starts the routine that closes the step. The first closing routine
 * leads back to CoNextStep, while the second raises the event that moves GameManager on. The
 * shared _gameStep decides which button and which reaction apply, so it has to change before a
 * step is set up.
 */
#include "shell/hero_scene/openning.h"

#include <map>

#include "core/layout.h"
#include "core/shell_state.h"
#include "core/sound_cues.h"
#include "core/touch.h"
#include "shell/hero_scene/game_manager.h"
#include "toolkit/actions/hint_image_action.h"
#include "toolkit/actions/object_action.h"
#include "toolkit/effects/transition_image_action.h"
#include "toolkit/gesture/user_input_gesture_action.h"
#include "toolkit/objects/skeletal_animation.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

enum class EFriendAnimation { Worry = 2 };
enum class EHeroAnimation { Transform = 2, Pose = 4 };

constexpr int PRESSED_PICTURE = 0;
constexpr int RELEASED_PICTURE = 1;
constexpr float IRIS_TIME = 0.75f;
constexpr float ALARM_HINT_HEIGHT = 110;
constexpr float TRANSFORM_HINT_HEIGHT = 150;
constexpr float HINT_JUMP_HEIGHT = 60;
constexpr float GAUGE_ICON_LIFT = 30;

// What is heard when the television shows the emergency.
const std::multimap<EheroType, std::string_view> EMERGENCY_EFFECTS{
    {EheroType::ThorTavo, "eff_ufogun"},          {EheroType::BatMan, "eff_exodus"},
    {EheroType::CaptainSurri, "eff_ufomove"},     {EheroType::IronNuvaki, "eff_op_scene"},
    {EheroType::IcePrincessWenzi, "eff_op_fire"}, {EheroType::IcePrincessWenzi, "eff_op_ice"},
    {EheroType::IcePrincessWenzi, "eff_op_wave"}, {EheroType::RainbowSurri, "eff_rainbow_op"},
};

// By the name of the transformation's animation event.
const std::map<std::string_view, std::string_view> TRANSFORM_EFFECTS{
    {"TurnSound", "eff_turn"},         {"hammerInSound", "eff_hammermounting"}, {"ThunderSound", "eff_thunder"},
    {"cloakSound", "eff_game1_cloak"}, {"bloomSound", "eff_transform_broom"},
};

EheroType Hero() { return CarouselState::EcurrentHeroType; }

// The tenth hero's key reads "narr_op_010_01".
std::string EmergencyLine(int line) { return fmt::format("narr_op_0{}_{:02}", static_cast<int>(Hero()), line); }
std::string TransformLine(int line) {
  return fmt::format("narr_transformation_{:02}_{:02}", static_cast<int>(Hero()), line);
}

// SuperNuvaki has a third line except in Korean, IronNuvaki has none in either language, and the
// other heroes have one in both.
bool HasThirdEmergencyLine() {
  return Hero() == EheroType::SuperNuvaki ? !Util::GetInstance().IsKorean : Hero() != EheroType::IronNuvaki;
}

}  // namespace

void Openning::Describe(Fields& fields) {
  fields.Required("_gameList", _gameList);
  fields.Required("_gameStep1_characterAnimation", _gameStep1_characterAnimation);
  fields.Required("_gameStep1_buttonUpAndDown", _gameStep1_buttonUpAndDown);
  fields.Required("_gameStep2_characterAnimation", _gameStep2_characterAnimation);
  fields.Required("_gameStep2_buttonUpAndDown", _gameStep2_buttonUpAndDown);
  fields.Required("_gameStep2_BackGround", _gameStep2_BackGround);
  fields.Required("_gameStep2_BackGroundEffect", _gameStep2_BackGroundEffect);
  fields.Optional("_objectByHeightOfBannerTransforms", _objectByHeightOfBannerTransforms);
  // Scene data refers to these operations by name, so a renamed one must be changed there too.
  fields.Operation("ButtonPressed", &Openning::ButtonPressed);
  fields.Operation("ButtonPressFail", &Openning::ButtonPressFail);
  fields.Operation("ButtonUpComplete", &Openning::ButtonUpComplete);
}

void Openning::OnStart() {
  PlayMusic("music_op");
  StartRoutine(&Openning::CoNextStep);
}

Routine Openning::CoNextStep() {
  // Counted up first, because Button(), and with it AddHint, depends on the step.
  _gameStep = static_cast<EGameStep>(static_cast<int>(_gameStep) + 1);
  Log::Info("bannerHeight == {}", BannerHeight());

  if (_gameStep == EGameStep::EmergencyAndPressButton) {
    LiftAboveBanner(_objectByHeightOfBannerTransforms);
    PlayNarration(EmergencyLine(1));
    StartRoutine(&Openning::CoSirenLoop);
    AddHint(ALARM_HINT_HEIGHT);
  } else if (_gameStep == EGameStep::CharacterTransform) {
    StopMusic();
    PlayCircleTransition(this, DESIGN_CENTER, IRIS_TIME);
    // The objects are swapped 0.75 seconds into the transition, and the same time passes again
    // before the step comes to life, 1.5 seconds in total.
    co_await Wait(IRIS_TIME);

    _gameList[0]->SetActive(false);
    _gameList[1]->SetActive(true);
    const Ref<GameGauge> gauge = StepObject()->Get<GameGauge>();
    _gauge = gauge->MakeAndInGaugeImageReturn();
    gauge->GetGaugeIcon()->Translate({0, GAUGE_ICON_LIFT});
    co_await Wait(IRIS_TIME);

    _gameStep2_BackGround->StartAction();
    _gameStep2_BackGroundEffect->StartAction();
    PlayMusic("music_transform");
    PlayNarration(TransformLine(1));
    AddHint(TRANSFORM_HINT_HEIGHT);
    Log::Info("{}_____ IsNotTouched Set False", Path());
    // Ends the lock taken in CoShowEmergency. It comes last because ButtonPressed uses the hint
    // without checking that it exists.
    UnlockTouch();
  }
}

// Each warning is awaited before the next, so they do not overlap. The loop runs until
// CoShowEmergency stops it.
Routine Openning::CoSirenLoop() {
  for (;;) co_await PlayEffectAndWait("eff_warning");
}

// In the alarm step a press changes just the hint, the sound and the picture; the emergency waits
// for ButtonUpComplete.
void Openning::ButtonPressed() {
  StepObject()->Get<HintImageAction>()->StopAction();
  PlayEffect("eff_btn");
  ShowButtonPressed(true);
  if (_gameStep == EGameStep::CharacterTransform) PlayTransformation();
}

// Runs on each press of the second step, so it must cope with a transformation that was broken
// off. The first press creates a gauge tween as long as the animation; a later press finds it
// alive and sends it forward again from wherever the rewinding had brought it.
void Openning::PlayTransformation() {
  SoundManager::Instance().StopAllNarr();  // the prompt has been answered, and the hero speaks now
  // The hero's line goes out as an effect, not as narration, so that ButtonPressFail can cut it
  // off by key along with the other effects.
  PlayEffect(TransformLine(2));
  PlayEffect("eff_trans");
  const Playback entry =
      _gameStep2_characterAnimation->GetNode().Get<SkeletalAnimation>()->UnReverseAnimation(EHeroAnimation::Transform);
  entry->onEvent.Add(this, [this, entry](const std::string& name) { OnTransformSoundEvent(entry, name); });
  if (_gaugeAction.IsAlive()) {
    _gaugeAction.PlayForward();
  } else {
    _gaugeAction = Tween(_gauge).Fill(1, entry->Duration()).OnComplete(this, &Openning::OnGaugeFull);
  }
}

// Undoes a press that was let go too early: the hint and the released picture return, and in the
// second step the animation and the gauge run backwards instead of being reset.
void Openning::ButtonPressFail() {
  // Under the lock the emergency or the change of step is in progress, and a late release must not
  // bring the hint back.
  if (IsTouchLocked()) return;
  StepObject()->Get<HintImageAction>()->StartAction();
  ShowButtonPressed(false);
  if (_gameStep != EGameStep::CharacterTransform) return;

  // SoundManager matches a part of the recording's name, so a short key can stop several effects.
  // The rewinding sound therefore starts after these stops, where they cannot catch it.
  StopEffect("eff_btn");
  StopEffect("eff_trans");
  StopEffect(TransformLine(2));
  PlayEffect("eff_trans_back");
  _gameStep2_characterAnimation->GetNode().Get<SkeletalAnimation>()->ReverseAnimation();
  _gaugeAction.PlayBackwards();
}

// The gesture is removed before the step is closed, so that letting go afterwards cannot rewind a
// finished transformation.
void Openning::OnGaugeFull() {
  const Ref<UserInputGestureAction> gesture = Button()->Get<UserInputGestureAction>();
  gesture->StopAllRoutines();
  gesture->Destroy();
  ButtonUpComplete();
}

// Scene data can call this, and so does OnGaugeFull. Every step but the alarm step is taken for
// the transformation.
void Openning::ButtonUpComplete() {
  StartRoutine(_gameStep == EGameStep::EmergencyAndPressButton ? CoShowEmergency() : CoFinishTransformation());
}

// Touch stays locked when this routine ends; CoNextStep unlocks it once the second step is ready.
Routine Openning::CoShowEmergency() {
  LockTouch();
  SoundManager::Instance().StopAllNarr();
  PlayEffect("eff_tvon");
  StepObject()->Get<ObjectAction>()->StartAction();
  ShowButtonPressed(false);
  co_await Wait(0.25f);

  Log::Info("EcurrentHeroType == {}", EnumName(Hero()));
  // A hero may have several entries, which start together: IcePrincessWenzi gets three effects,
  // while SherlockGumo has no entry and gets one from CoOpNarration.
  for (const auto& [hero, effect] : EMERGENCY_EFFECTS) {
    if (hero == Hero()) PlayEffect(effect);
  }
  // The getaway is awaited and so delays the second line, whereas CoOpNarration runs beside it and
  // sounds its effect 4 seconds in.
  if (Hero() == EheroType::BatMan) co_await CoShowGetaway();
  if (Hero() == EheroType::SherlockGumo) StartRoutine(&Openning::CoOpNarration);

  _gameStep1_characterAnimation->Loop(EFriendAnimation::Worry);
  co_await Narrate(EmergencyLine(2));
  Log::Info("Zentafo.Util.GetInstance.IsKorean == {}", Util::GetInstance().IsKorean ? "True" : "False");
  if (HasThirdEmergencyLine()) co_await Narrate(EmergencyLine(3));

  StopRoutine(&Openning::CoSirenLoop);
  StartRoutine(&Openning::CoNextStep);
  PlayEffect("eff_turntoscreen");
}

// Night Gumo's emergency is a little film: someone makes off, and is then shown in close-up.
Routine Openning::CoShowGetaway() {
  // These numbers follow the order of the scene's nodes, so moving a child there means changing
  // them here.
  constexpr int TELEVISION = 2, CLOSE_UP = 5;  // children of the step
  constexpr int BEFORE = 4, RUNAWAY = 6;       // children of the television
  constexpr float OFF_SCREEN_X = 1390;

  // The run takes 2 seconds, but the close-up starts after 1. Its 6 seconds of growing are not
  // awaited, so the narration resumes over it.
  Tween(StepObject()->Child(TELEVISION)->Child(RUNAWAY)).MoveWorldX(OFF_SCREEN_X, 2);
  co_await Wait(1);
  StepObject()->Child(TELEVISION)->Child(BEFORE)->SetActive(false);
  StepObject()->Child(CLOSE_UP)->Get<SkeletonAnimation>()->Loop(1);
  Tween(StepObject()->Child(CLOSE_UP)).Scale(1.15f, 6);
}

Routine Openning::CoOpNarration() {
  co_await Wait(4);
  PlayEffect("eff_sherlockgumo_op");
}

// Two half-second waits put the third line one second after the pose begins; the picture fades
// during the second of them.
Routine Openning::CoFinishTransformation() {
  _gameStep2_characterAnimation->Loop(EHeroAnimation::Pose);
  PlayEffect("eff_tf_1");
  co_await Wait(0.5f);

  Tween(Button()->Child(PRESSED_PICTURE)).Fade(0, 0.5f);
  StepObject()->Get<GameGauge>()->GaugeDestroy(true);
  co_await Wait(0.5f);

  co_await Narrate(TransformLine(3));
  StopMusic();
  PlayEffect("eff_turntoscreen");
  // Raised last, since GameManager switches the opening off one second later.
  GameManager::GameEndCallBackEvent.Raise();
}

void Openning::OnTransformSoundEvent(Playback entry, const std::string& name) {
  if (entry->timeScale == 0) return;  // rewinding
  if (name == "sound") {
    const std::string_view effect = Hero() == EheroType::IronNuvaki ? "eff_transform_special" : "eff_transform";
    // Stopped first so that a repeated "sound" event restarts the effect instead of layering it.
    // Event names that are neither "sound" nor in the table are ignored.
    StopEffect(effect);
    PlayEffect(effect);
  } else if (const auto effect = TRANSFORM_EFFECTS.find(name); effect != TRANSFORM_EFFECTS.end()) {
    PlayEffect(effect->second);
  }
}

Ref<Node> Openning::Button() const {
  return _gameStep == EGameStep::CharacterTransform ? _gameStep2_buttonUpAndDown : _gameStep1_buttonUpAndDown;
}

void Openning::AddHint(float heightAboveButton) {
  // The banner's height is added on top: with the picture at y 100 and a banner of 50, the alarm
  // hint sits at 260 and the transformation hint at 300.
  const Vec2 position = Button()->Child(PRESSED_PICTURE)->Position() + Vec2(0, heightAboveButton + BannerHeight());
  StepObject()
      ->Add<HintImageAction>()
      ->CreateHint({.imageName = "arrow_2", .position = position, .jumpHeight = HINT_JUMP_HEIGHT})
      .StartAction();
}

// The released picture stays active and turns transparent, while the pressed one is really
// switched on and off.
void Openning::ShowButtonPressed(bool pressed) {
  Button()->Child(RELEASED_PICTURE)->Get<SpriteRenderer>()->color = WHITE.WithAlpha(pressed ? 0 : 1);
  Button()->Child(PRESSED_PICTURE)->SetActive(pressed);
}
