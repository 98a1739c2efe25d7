/*
 * Keeps small suns crossing the sky in three lanes and turns taps on them into a count that moves
 * the game on. CoMakeSun claims a lane and launches a pooled sun, SunInitialize ends its flight
 * and frees the lane, and the tap routines carry it to the hero. A good sun asks FloorJudge about
 * the count before Collect raises it, and at set counts that brings a big sun or the end. While
 * the big sun flies no small ones are launched, and RemakeSun starts them again.
 */
#include "heroes/super_nuvaki/game1.h"

#include "toolkit/actions/object_action.h"
#include "toolkit/gesture/user_input_gesture_action.h"
#include "toolkit/objects/create_factory.h"
#include "toolkit/objects/skeletal_animation.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

enum ESunActionData { SunScaleAction, SunTouchedScaleAction };

constexpr Reminder REMINDER{"narr_supernuvaki_game1_02"};
constexpr Vec2 GAUGE_SCALE{0.8f, 0.9f};
constexpr int BLINK_COUNT = 3;

constexpr std::array SUN_CREATE_YPOS{25.0f, 155.0f, 282.0f};  // by lane
constexpr float SUN_CREATE_LEFT_XPOS = -740;
constexpr float SUN_CREATE_RIGHT_XPOS = 740;
constexpr float SHORTEST_CROSSING = 3.75f;
constexpr float LONGEST_CROSSING_FROM_LEFT = 5;
constexpr float LONGEST_CROSSING_FROM_RIGHT = 6.25f;
constexpr float HASTE_PER_SUN = 0.02f;
constexpr float SUN_ARRIVAL_TIME = 0.75f;  // from the tap until it reaches the hero
constexpr float SUN_FADE_TIME = 0.15f;

constexpr int BIG_SUN_UNITS = 3;
constexpr float BIG_SUN_FLIGHT_TIME = 8;
constexpr float BIG_SUN_BLUSH = 0.05f;  // each tap takes this from its green and blue

}  // namespace

void SuperNuvaki_Game1::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  _sky.Describe(fields);
  fields.Required("_superNuvakiCharacter", _superNuvakiCharacter);
  fields.Required("_sunObjectPooling", _sunObjectPooling);
  fields.Required("_sunParentTransform", _sunParentTransform);
  fields.Required("_wavePositions", _wavePositions);
  fields.Required("_tonadoPositions", _tonadoPositions);
  fields.Required("_successParticle", _successParticle);
  fields.Required("_successParticleBigSun", _successParticleBigSun);
  fields.Required("_failParticle", _failParticle);
  fields.Required("_fullParticle", _fullParticle);
  fields.Required("_characterEndEffect", _characterEndEffect);
}

void SuperNuvaki_Game1::OnStart() {
  SoundManager::Instance().PlayBGMByKey("music_1", {}, /*isFadeVolume=*/true);
  StartRoutine(&SuperNuvaki_Game1::CoNextStep);
}

Routine SuperNuvaki_Game1::CoNextStep() {
  Node& hero = _superNuvakiCharacter->GetNode();
  Tween(hero).Rotate(0, 1);
  co_await Wait(1);
  PlayEffect("eff_game1_cloak");
  co_await Wait(2.5f);

  _characterGauge = hero.Get<GameGauge>()->MakeAndInGaugeImageReturn();
  for (const Ref<Node>& child : hero.Children()) child->SetScale(GAUGE_SCALE);
  _sky.TakeOff();
  StartRoutine(&SuperNuvaki_Game1::CoMakeSun);
  co_await Narrate("narr_supernuvaki_game1_01");
  REMINDER.Start(_soundController);
}

// Suns

Routine SuperNuvaki_Game1::CoMakeSun() {
  for (;;) {
    const bool fromTheLeft = Random::Range(0, 2) == 0;
    int lane = 0;
    for (bool found = false; !found;) {
      lane = Random::Range(0, static_cast<int>(ESunHeight::Size));
      // Claims the lane and learns whether it was free in one step. The half second follows every
      // try, so suns are launched at least that far apart, and with all lanes taken the loop goes
      // on trying.
      found = !std::exchange(_sunCreateYPosExist.at(lane), true);
      co_await Wait(0.5f);
    }
    LaunchSun(static_cast<ESunHeight>(lane), fromTheLeft);
    co_await NextFrame();
  }
}

void SuperNuvaki_Game1::LaunchSun(ESunHeight lane, bool fromTheLeft) {
  const Ref<Node> sun = _sunObjectPooling->GetObject(_sunParentTransform);
  // The name remembers the lane, which SunInitialize reads back to free it.
  sun->SetName(std::string(EnumName(lane)));
  sun->SetScale(1);
  sun->SetPosition(
      {fromTheLeft ? SUN_CREATE_LEFT_XPOS : SUN_CREATE_RIGHT_XPOS, SUN_CREATE_YPOS.at(static_cast<int>(lane))});
  // A sun that comes back from the pool can still have its gesture, and a second one would answer
  // the same tap twice.
  if (!sun->Get<UserInputGestureAction>()) {
    sun->Add<UserInputGestureAction>()->CreateInputGesture(
        {.goalObject = sun, .complete = {this, [this, sun] { SunInitialize(sun, true); }}});
  }

  const float longest = fromTheLeft ? LONGEST_CROSSING_FROM_LEFT : LONGEST_CROSSING_FROM_RIGHT;
  // Each unit collected takes 2% off: with 10 collected, a sun from the left needs 3 to 4 seconds
  // instead of 3.75 to 5.
  const float seconds = Random::Range(SHORTEST_CROSSING, longest) * (1 - HASTE_PER_SUN * static_cast<float>(_sunCount));
  // The parent lies at the centre, so the far side is the same x with its sign turned: -740 flies
  // to 740.
  Tween(sun).MoveX(-sun->X(), seconds).OnComplete(this, [this, sun] { SunInitialize(sun, false); });
  sun->Get<ObjectAction>()->StartAction(SunScaleAction);
}

// The end of a sun's flight, tapped or not.
void SuperNuvaki_Game1::SunInitialize(Ref<Node> sun, bool touched) {
  // A tap on a control that lies over the sun isn't meant for it, and the sun flies on.
  if (touched && Ui::IsPointerOverControl()) return;
  // Ends the crossing, whose completion would otherwise put a tapped sun away on its way to the
  // hero.
  Tweens::Kill(sun);
  sun->Get<ObjectAction>()->KillTween();
  sun->SetScale(1);
  _sunCreateYPosExist.at(static_cast<int>(EnumFromName<ESunHeight>(sun->Name()).value_or(ESunHeight::Down))) = false;

  if (touched) {
    REMINDER.Restart(_soundController);
    StartRoutine(CoSunTapAction(sun));
  } else {
    PutAway(sun);
  }
}

Routine SuperNuvaki_Game1::CoSunTapAction(Ref<Node> sun) {
  const Ref<ObjectAction> action = sun->Get<ObjectAction>();
  action->StartAction(SunTouchedScaleAction);
  StartRoutine(sun->HasTag(ETag::SuccessSun) ? CoTakeGoodSun(sun) : CoTakeBadSun(sun));
  // This wait and the next add up to SUN_ARRIVAL_TIME, on which the good and bad routines rely to
  // react as the sun arrives. Change them together.
  co_await Wait(0.5f);

  action->PauseTween();
  JumpIntoHero(sun, 0.25f);
  co_await Wait(0.25f);

  co_await Tween(sun).Fade(0, SUN_FADE_TIME);
  action->RestartTween();
  // The sun has faded out, and LaunchSun doesn't restore its colour.
  sun->Get<SpriteRenderer>()->color.a = 1;
  PutAway(sun);
}

Routine SuperNuvaki_Game1::CoTakeGoodSun(Ref<Node> sun) {
  PlayEffect("eff_success");
  _successParticle->StartActionAt(sun);
  co_await Wait(SUN_ARRIVAL_TIME);

  PlayEffect("eff_nuvaki_joy01~03", 1);
  FloorJudge();
  Collect(1, EHeroAnimation::GoodSun);
}

Routine SuperNuvaki_Game1::CoTakeBadSun(Ref<Node> sun) {
  PlayEffect("eff_fail");
  _failParticle->StartActionAt(sun);
  // Touch is locked from the tap itself, so nothing more can be tapped until the pain is over.
  LockTouch();
  co_await Wait(SUN_ARRIVAL_TIME);
  if (_sunCount >= SUN_COMPLETE_COUNT) co_return;  // too late to hurt: a pause would tear the last climb apart

  PlayEffect("eff_nuvaki_painful01~02", 1);
  _superNuvakiCharacter->Play(EHeroAnimation::Hurt).ThenLoop(EHeroAnimation::Fly);
  _sky.Pause();
  co_await Wait(1);
  co_await Wait(_superNuvakiCharacter->GetNode().Get<SkeletalAnimation>()->BlinkAction(BLINK_COUNT));

  _sky.Resume();
  UnlockTouch();
}

// The pool goes when the game is won, while suns may still be on their way.
void SuperNuvaki_Game1::PutAway(Ref<Node> sun) {
  if (_sunObjectPooling) {
    _sunObjectPooling->ReturnObject(sun);
  } else {
    sun->SetActive(false);
  }
}

void SuperNuvaki_Game1::JumpIntoHero(Ref<Node> sun, float seconds) {
  constexpr Vec2 CHEST{0, 50};
  constexpr float POWER = 100;
  // The sun's position is measured from the screen's centre and the hero's is not, so
  // DESIGN_CENTER comes off.
  Tween(sun).Jump(_superNuvakiCharacter->GetNode().Position() - DESIGN_CENTER + CHEST, POWER, 1, seconds);
}

void SuperNuvaki_Game1::Collect(int units, EHeroAnimation reaction) {
  _sunCount += units;
  _superNuvakiCharacter->Play(reaction).ThenLoop(EHeroAnimation::Fly);
  Tween(_characterGauge).Fill(static_cast<float>(_sunCount) / SUN_COMPLETE_COUNT, 0.25f);
}

// The big sun

void SuperNuvaki_Game1::CreateBigSun() {
  const Ref<Node> bigSun =
      CreateFactory::CreateObject(EObjectType::Template, EFolderRootType::Templates, EFolderLeafType::Game,
                                  "BigSuccessSun", {.parent = _sunParentTransform, .position = {-DESIGN_SIZE.x, 0}});
  const Ref<UserInputGestureAction> taps = bigSun->Add<UserInputGestureAction>();
  taps->CreateInputGesture({.goalObject = bigSun, .complete = {this, [this, bigSun] { BigSunTap(bigSun); }}});
  // Keeps the gesture after a completed tap, since this sun needs eight. BigSunTap destroys it at
  // the last.
  taps->_isNotDestroy = true;

  TweenPath path{.points = Random::Range(0, 2) == 0 ? _wavePositions : _tonadoPositions, .space = Space::World};
  if (Random::Range(0, 2) == 1) {
    Util::Reverse(path.points);
    bigSun->SetX(DESIGN_SIZE.x);
  }
  PlayEffect("eff_game1_shine");
  StopRoutine(&SuperNuvaki_Game1::CoMakeSun);
  Tween(bigSun).Follow(path, BIG_SUN_FLIGHT_TIME).OnComplete(this, [this, bigSun] { RemakeSun(bigSun); });
}

void SuperNuvaki_Game1::BigSunTap(Ref<Node> bigSun) {
  REMINDER.Restart(_soundController);
  PlayEffect("eff_game1_takesun");
  _successParticleBigSun->StartAction(TouchPoint());

  bigSun->Get<ObjectAction>()->KillTween();
  Tween(bigSun).Scale(1, 0.25f);
  bigSun->Get<ObjectAction>()->StartAction(SunScaleAction);
  Color& color = bigSun->Get<SpriteRenderer>()->color;
  color = {1, color.g - BIG_SUN_BLUSH, color.b - BIG_SUN_BLUSH, 1};

  if (++_bigSunTapCount < BIG_SUN_TAP_COMPLETE_COUNT) return;
  // Gone before the catch begins, so a ninth tap can't start a second one.
  bigSun->Get<UserInputGestureAction>()->Destroy();
  StartRoutine(CoBigSunSuccess(bigSun));
}

Routine SuperNuvaki_Game1::CoBigSunSuccess(Ref<Node> bigSun) {
  // Stops the flight, or its completion would call RemakeSun as well as the fade's.
  Tweens::Kill(bigSun);
  JumpIntoHero(bigSun, 0.5f);
  co_await Wait(0.5f);

  Tween(bigSun).Fade(0, SUN_FADE_TIME).OnComplete(this, [this, bigSun] { RemakeSun(bigSun); });
  PlayEffect("eff_nuvaki_joy01~03");
  PlayEffect("eff_game1_takebigsun");
  // The three units don't pass FloorJudge, so a floor changes only when a good sun arrives.
  Collect(BIG_SUN_UNITS, EHeroAnimation::BigSun);
}

// The big sun is caught or gone, and the small ones come again.
void SuperNuvaki_Game1::RemakeSun(Ref<Node> bigSun) {
  _bigSunTapCount = 0;
  // CoMakeSun may have been stopped in the half second between claiming a lane and launching, and
  // that lane would stay taken for good.
  _sunCreateYPosExist.fill(false);
  StartRoutine(&SuperNuvaki_Game1::CoMakeSun);
  bigSun->Destroy();
}

// The floors and the end

// Asked before the good sun that has just arrived is counted.
void SuperNuvaki_Game1::FloorJudge() {
  // With 7 counted, the arriving sun starts the climb and brings the count to 8, and a big sun
  // caught next makes it 11. With 27 counted, the arriving sun is the last of 28.
  const auto step = static_cast<EGameStep>(_sunCount);
  if (step == EGameStep::Two || step == EGameStep::Three) {
    CreateBigSun();
    StartRoutine(_sky.CoClimbToNextFloor());
  } else if (step == EGameStep::End) {
    StartRoutine(CoCompleteGame());
  }
}

Routine SuperNuvaki_Game1::CoCompleteGame() {
  Node& hero = _superNuvakiCharacter->GetNode();
  _soundController->StopAllEffectLoopWithInterval();
  PlayNarration("narr_supernuvaki_game1_03");
  PlayEffect("eff_twinkle");
  _fullParticle->StartAction(DESIGN_CENTER);
  // The launching stops before the pool goes, because LaunchSun takes its suns from it.
  StopRoutine(&SuperNuvaki_Game1::CoMakeSun);
  _sunObjectPooling->Destroy();
  LockTouch();
  hero.Get<GameGauge>()->GaugeDestroy(true);
  for (const Ref<Node>& sun : _sunParentTransform->Children()) Tween(sun).Fade(0, 0.5f);
  co_await _sky.CoBeginClimbToTop();

  SkeletalAnimation::SetToSetupPoseAndAnimation(_superNuvakiCharacter, EHeroAnimation::Rocket);
  PlayEffect("eff_game1_roketnuvaki");
  co_await Wait(SuperNuvaki_Sky::TOP_CLIMB_TIME);

  Tween(hero).MoveY(DESIGN_CENTER.y, 0.75f);
  Tween(hero).Scale(0, 0.75f);
  co_await Wait(0.75f);

  _characterEndEffect->StartActionAt(hero);
  EndGame();
}
