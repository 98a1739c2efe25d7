/*
 * Opens windows at random, lets Surri strike where the child taps, and ends the game when the
 * gauge is full. One routine fills free windows with occupants, which then run themselves and
 * report back through the static members, raising the gauge and freeing their slots. A tap starts
 * a strike that turns on her collider for a moment. OnUpdate watches the bar and raises the level,
 * which shortens the pause between windows.
 */
#include "heroes/rainbow_surri/game1.h"

#include "heroes/rainbow_surri/game1_window_character.h"
#include "heroes/shared/touch_rules.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

constexpr Reminder REMINDER{"narr_rainbowwitchsurri_game1_02"};

constexpr float WIND_UP_TIME = 0.20025f;
constexpr float STRIKE_TIME = 0.06675f;

constexpr float NORMAL_FILL = 0.2f;
constexpr float HARD_FILL = 0.5f;
// Nineteen of the twenty ghosts fill 0.95, so windows stop opening only once the last one is hit
// and the bar is nearly full.
constexpr float LAST_OPENING_FILL = 0.98f;
constexpr float EASIEST_PAUSE = 1.25f;  // between two windows
constexpr float HASTE_PER_LEVEL = 0.25f;
constexpr float RATTLE = 5;

constexpr float EXIT_TILT = 35;
constexpr Vec2 EXIT_POINT{DESIGN_SIZE.x + 250, DESIGN_SIZE.y + 250};

}  // namespace

void RainbowSurri_Game1::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_surriSkeletonAnimation", _surriSkeletonAnimation);
  fields.Required("_flySurriSkeletonAnimation", _flySurriSkeletonAnimation);
  fields.Required("_fullParticle", _fullParticle);
  fields.Required("_full2Particle", _full2Particle);
  fields.Required("_windowParentTransform", _windowParentTransform);
  fields.Optional("_addBloomPos", _addBloomPos);
  fields.Optional("_surriIdlePos", _surriIdlePos);
}

// The statics outlive the scene. A slot still taken from an earlier run would keep its window shut
// for the whole game.
void RainbowSurri_Game1::Initialized() {
  currentGauge = 0;
  gaugeBar = nullptr;
  _isETCCharacter.Clear();
  isExist.Clear();
  _currentLevel = ELevel::Eazy;
}

void RainbowSurri_Game1::OnStart() {
  Initialized();
  PlayMusic("music_1");
  StartRoutine(&RainbowSurri_Game1::CoGameLoop);
}

void RainbowSurri_Game1::OnUpdate() {
  if (Input::PointerWentDown()) {
    // Returning here also skips CheckLevel, which catches up in the next frame.
    if (!TouchBegan()) return;
    ShowTapParticle();
    if (IsInStrikeArea(TouchPoint())) CollectAreaTap();
  }
  CheckLevel();
}

Routine RainbowSurri_Game1::CoGameLoop() {
  // She returns to this position after a strike, so it needs the same lift as her node.
  _surriIdlePos.y += BannerHeight();
  LiftAboveBanner({_surriSkeletonAnimation->GetNode()});
  // Both effects are shared by the occupants, so they must exist before the factory opens a
  // window.
  fail2Particle = Node::Instantiate("Templates/Game/Fail2Particle")->Get<Particles>();
  fail3Particle = Node::Instantiate("Templates/Game/Fail3Particle")->Get<Particles>();
  LockTouch();
  // Must be set before the first wait, as CheckLevel reads its fill in OnUpdate.
  gaugeBar = GetNode().Get<GameGauge>()->MakeAndInGaugeImageReturn();
  co_await Wait(1.5f);

  PlayNarration("narr_rainbowwitchsurri_game1_01");
  StartRoutine(&RainbowSurri_Game1::CoCharacterFactory);
  REMINDER.Start(_soundController);
  UnlockTouch();
}

// The windows

void RainbowSurri_Game1::SetWindowOpen(Ref<Node> window, bool isOpen) {
  window->Child(Closed)->SetActive(!isOpen);
  window->Child(Openned)->SetActive(isOpen);
}

Routine RainbowSurri_Game1::CoCharacterFactory() {
  for (;;) {
    // Tries one window a frame, so it waits without blocking when all eight are taken.
    for (bool found = false; !found;) {
      const int windowNum = Random::Range(0, WINDOW_COUNT);
      found = !isExist[windowNum];
      if (found) {
        StartRoutine(&RainbowSurri_Game1::CoWindowAction, windowNum);
        isExist.Take(windowNum);
      }
      co_await NextFrame();
    }
    // Gives 1.25 seconds at Eazy, 1 at Normal and 0.75 at Hard.
    co_await Wait(EASIEST_PAUSE - HASTE_PER_LEVEL * static_cast<float>(_currentLevel));
  }
}

Routine RainbowSurri_Game1::CoWindowAction(int windowNum) {
  // Checked when the window is about to rattle, not when it opens a second later.
  if (gaugeBar->FillAmount() >= LAST_OPENING_FILL) co_return;
  const Ref<Node> window = _windowParentTransform->Child(windowNum);
  const Vec2 home = window->Position();
  const auto way = static_cast<EShakeWindow>(Random::Range(0, static_cast<int>(EShakeWindow::Size)));
  PlayEffect("eff_game1_windowopen");
  Tween(window).ShakePosition({.strength = way == EShakeWindow::LeftAndRight ? Vec2(RATTLE, 0) : Vec2(0, RATTLE)}, 2);
  co_await Wait(1);

  const Ref<Node> occupant = Node::Instantiate("Templates/Game/RainbowSurri_Game1_WindowCharacter", window);
  occupant->Get<RainbowSurri_Game1_WindowCharacter>()->SetWindowTransform(window);
  // The name is the key to the slot: the occupant hands it to FreeNamed when it leaves.
  occupant->SetName(isExist.NameOf(windowNum));
  // The shake is cut off halfway through its 2 seconds, which can leave the window off its place,
  // hence the saved position.
  Tweens::Kill(window);
  window->SetPosition(home);
  SetWindowOpen(window, true);
}

// The strike

void RainbowSurri_Game1::CollectAreaTap() { StartRoutine(&RainbowSurri_Game1::CoBloomShot); }

// Touch stays locked for the whole strike, about 0.27 seconds, so that strikes don't overlap and
// move her twice.
Routine RainbowSurri_Game1::CoBloomShot() {
  Node& surri = _surriSkeletonAnimation->GetNode();
  REMINDER.Restart(_soundController);
  PlayEffect("eff_game1_hit");
  LockTouch();
  surri.SetPosition(TouchPoint() + _addBloomPos);
  _surriSkeletonAnimation->Play(ESurriAnimation::Attack);
  co_await Wait(WIND_UP_TIME);

  // On only for the last 0.067 seconds, so she hits what is under the blow, not what she touches
  // during the wind-up.
  surri.Get<Collider>()->SetEnabled(true);
  co_await Wait(STRIKE_TIME);

  _surriSkeletonAnimation->Loop(ESurriAnimation::Idle);
  surri.SetPosition(_surriIdlePos);
  surri.Get<Collider>()->SetEnabled(false);
  UnlockTouch();
}

// The levels and the end

void RainbowSurri_Game1::CheckLevel() {
  // Uses the fill shown on the bar, which trails currentGauge while it tweens. A call raises the
  // level by one step at most, so the ending can only follow Hard.
  const float fill = gaugeBar->FillAmount();
  if (fill >= NORMAL_FILL && _currentLevel == ELevel::Eazy) {
    _currentLevel = ELevel::Normal;
  } else if (fill >= HARD_FILL && _currentLevel == ELevel::Normal) {
    _currentLevel = ELevel::Hard;
  } else if (fill >= 1 && _currentLevel == ELevel::Hard && !_isCompleteGame) {
    // The level stays at Hard for another half second, so without this flag the ending would start
    // again in each frame.
    _isCompleteGame = true;
    GetNode().Get<GameGauge>()->GaugeDestroy(true);
    LockTouch();
    StopRoutine(&RainbowSurri_Game1::CoCharacterFactory);
    // Keeps a window that is still rattling from opening during the ending.
    StopRoutine(&RainbowSurri_Game1::CoWindowAction);
    StopRoutine(&RainbowSurri_Game1::CoBloomShot);
    StartRoutine(&RainbowSurri_Game1::CoCompleteGame);
  }
}

Routine RainbowSurri_Game1::CoCompleteGame() {
  _soundController->StopAllEffectLoopWithInterval();
  PlayEffect("eff_game1_rainbowend");
  _fullParticle->StartAction(DESIGN_CENTER);
  _full2Particle->StartAction(DESIGN_CENTER);
  _surriSkeletonAnimation->Loop(ESurriAnimation::Happy);
  co_await Wait(0.5f);

  // This is the signal for the occupants: each sees it in its own OnUpdate, shuts its window and
  // destroys itself.
  _currentLevel = ELevel::Final;
  co_await Wait(3);

  Node& flyer = _flySurriSkeletonAnimation->GetNode();
  _surriSkeletonAnimation->GetNode().SetActive(false);
  flyer.SetActive(true);
  Tween(flyer).Rotate(EXIT_TILT, 0.25f);
  Tween(flyer).Move(EXIT_POINT, 2);
  co_await Wait(2);

  EndGame();
}
