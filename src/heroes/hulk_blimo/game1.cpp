/*
 * Runs the balloon game, whose pace follows _currentFillAmount, the share of the goal reached so
 * far. CoMakeBalloon keeps pumping up pairs of pooled balloons and throws them with
 * BalloonMoveAction, which makes them tappable. A missed balloon goes back to the pool through
 * BalloonObjPool; a tapped one passes through BalloonTapComplete and CoPangBalloon and is
 * destroyed. Each pop raises the share, which shortens the pumping and the flights, until
 * CoCompleteGame clears the stage.
 */
#include "heroes/hulk_blimo/game1.h"

#include "heroes/shared/props.h"
#include "toolkit/gesture/user_input_gesture_action.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

enum class EBlimoAnimation { Idle = 1, Swell, Grow, Giant };
enum class EFriendAnimation { Pump = 1, Amazed, Cheer };

// A balloon's children.
enum EBalloonLevel { Full, Pang, Bubble };

constexpr Reminder REMINDER{"narr_hulkblimo_game1_02"};
constexpr int POPS_PER_CHEER = 5;

constexpr std::array<Vec2, 2> BALLOON_FIRST_LOCATION{{{349.2f, 306.8f}, {932, 306.8f}}};
constexpr float BALLOON_FIRST_LOCATION_YPOS = 23;
constexpr float SLOWEST_PUMP_GAP = 0.5835f;
constexpr float PUMP_HASTE = 0.65f;  // the share of the gap that a full gauge takes away
constexpr int PUMPS_BEFORE_THROW = 2;

// A balloon rises as it swells, so that its knot stays on the nozzle.
struct BalloonSize {
  float scale, y;
};
constexpr BalloonSize SMALL{0.35f, BALLOON_FIRST_LOCATION_YPOS};
constexpr BalloonSize MEDIUM{0.65f, 2 * BALLOON_FIRST_LOCATION_YPOS};
constexpr BalloonSize LARGE{1, 3 * BALLOON_FIRST_LOCATION_YPOS};
constexpr float SWELL_TIME = 0.35f;

constexpr float BALLOON_RADIUS = 65;
constexpr float FLIGHT_HASTE = 1.75f;  // the seconds that a full gauge takes away
constexpr Shake FLIGHT_SWAY{.strength = {15, 15}, .vibrato = 2};
constexpr Shake FLIGHT_WOBBLE{.strength = {0.1f, 0.1f}, .vibrato = 3};
constexpr float PANG_FRAME_TIME = 0.15f;
constexpr float CLEAR_AWAY_TIME = 0.5f;

void Swell(Ref<Node> balloon, BalloonSize size) {
  Tween(balloon->Child(Full)).Scale(size.scale, SWELL_TIME);
  Tween(balloon->Child(Full)).MoveY(size.y, SWELL_TIME);
}

}  // namespace

void HulkBlimo_Game1::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_blimoSkeletonAnimation", _blimoSkeletonAnimation);
  fields.Required("_gumoSkeletonAnimation", _gumoSkeletonAnimation);
  fields.Required("_nuvakiSkeletonAnimation", _nuvakiSkeletonAnimation);
  fields.Required("_balloonMachine", _balloonMachine);
  fields.Required("_balloonPooling", _balloonPooling);
  fields.Required("_successParticle", _successParticle);
}

void HulkBlimo_Game1::OnStart() {
  PlayMusic("music_5");
  StartRoutine(&HulkBlimo_Game1::CoNextStep);
}

void HulkBlimo_Game1::OnUpdate() {
  MiniGame::OnUpdate();
  // There is no gauge until CoNextStep has made it, a frame after the start.
  if (!_gaugeBar) return;
  // The share jumps with each pop, while FillAmount is the drawn bar that follows in 0.25 s. At a
  // share of 0.5 the figures run at 1.5 times their speed; once the bar is drawn full they drop
  // back to 1.
  const float pace = _gaugeBar->FillAmount() < 1 ? 1 + _currentFillAmount : 1;
  for (const auto& figure : {_gumoSkeletonAnimation, _nuvakiSkeletonAnimation, _balloonMachine})
    figure->timeScale = pace;
}

Routine HulkBlimo_Game1::CoNextStep() {
  co_await NextFrame();
  StartRoutine(&HulkBlimo_Game1::CoStartNarration);
  StartRoutine(&HulkBlimo_Game1::CoMakeBalloon);
  _gaugeBar = GetNode().Get<GameGauge>()->MakeAndInGaugeImageReturn();
}

Routine HulkBlimo_Game1::CoStartNarration() {
  co_await Wait(1);
  PlayNarration("narr_hulkblimo_game1_01");
  REMINDER.Start(_soundController);
}

// The machine

Routine HulkBlimo_Game1::CoMakeBalloon() {
  for (;;) {
    const Pair pair{MakeBalloon(Left), MakeBalloon(Right)};
    // An empty gauge gives 0.5835 s, a half-full one about 0.39 s and a full one about 0.2 s. A
    // round takes three gaps, so about 1.75 s at first. The gap is fixed for the round, even if
    // balloons pop meanwhile.
    const float gap = (1 - PUMP_HASTE * _currentFillAmount) * SLOWEST_PUMP_GAP;
    co_await Wait(gap);

    for (int pump = 0; pump < PUMPS_BEFORE_THROW; ++pump) {
      BalloonChangeScale(pair);
      PlayEffect("eff_game1_pump");
      PlayEffect("eff_jump");
      co_await Wait(gap);
    }

    PlayEffect("eff_game1_pump");
    for (const EBalloonFirstLocation side : {Left, Right}) BalloonMoveAction(pair[side], side);
  }
}

Ref<Node> HulkBlimo_Game1::MakeBalloon(EBalloonFirstLocation location) {
  const Ref<Node> balloon = _balloonPooling->GetObject(_balloonPooling->GetNode());
  // The skin rises 23 within the balloon as it swells to the small size, so the balloon itself
  // starts 23 lower: 283.8 + 23 brings the skin to the 306.8 of the table.
  balloon->SetPosition(BALLOON_FIRST_LOCATION[location] - Vec2(0, BALLOON_FIRST_LOCATION_YPOS));
  Swell(balloon, SMALL);
  return balloon;
}

// A fast machine pumps before the small size is reached, and so skips the medium one.
void HulkBlimo_Game1::BalloonChangeScale(const Pair& pair) {
  // The first pump finds exactly the small scale only if the gap has outlasted the 0.35 s swell.
  // That stops at a share of about 0.62, and from then on both pumps choose LARGE. The left
  // balloon speaks for both, as the two swell together.
  const BalloonSize size = pair[Left]->Child(Full)->Scale().x == SMALL.scale ? MEDIUM : LARGE;
  for (const Ref<Node>& balloon : pair) Swell(balloon, size);
}

void HulkBlimo_Game1::BalloonMoveAction(Ref<Node> balloon, EBalloonFirstLocation location) {
  const Ref<Node> skin = balloon->Child(Full);
  // Collider and gesture are added at the throw, so a balloon on the machine cannot be tapped.
  // BalloonObjPool removes both again, or a reused balloon would carry them twice.
  skin->Add<CircleCollider>()->radius = BALLOON_RADIUS;
  balloon->Add<UserInputGestureAction>()->CreateInputGesture(
      {.goalObject = skin, .complete = {this, [this, balloon] { BalloonTapComplete(balloon); }}});

  // Between 4 and 5 s at first, and close to 2.25 to 3.25 s as the gauge fills up.
  const float seconds = Random::Range(4.0f, 5.0f) - FLIGHT_HASTE * _currentFillAmount;
  // Each side throws inwards: the left balloon drifts to the right and the right one to the left.
  const float drift = Random::Range(150.0f, 350.0f) * (location == Left ? 1.0f : -1.0f);
  const Vec2 landing(balloon->X() + drift, Random::Range(-250, -200));
  const auto power = static_cast<float>(Random::Range(400, 500));
  Tween(balloon).Jump(landing, power, 1, seconds).With(Ease::OutSine).OnComplete(this, [this, balloon] {
    BalloonObjPool(balloon);
  });
  Tween(balloon).ShakeRotation(FLIGHT_SWAY, 2 * seconds);
  Tween(balloon).ShakeScale(FLIGHT_WOBBLE, seconds);
}

void HulkBlimo_Game1::BalloonObjPool(Ref<Node> balloon) {
  const Ref<Node> skin = balloon->Child(Full);
  balloon->Get<UserInputGestureAction>()->Destroy();
  skin->Get<CircleCollider>()->Destroy();
  // MakeBalloon places only the balloon itself, so the skin must return to nothing at the origin
  // here for the next swell to start from there.
  skin->SetScale(0);
  skin->SetRotation(0);
  skin->SetPosition({0, 0});
  // CoCompleteGame may have destroyed the pool while this balloon was still in flight.
  if (_balloonPooling) _balloonPooling->ReturnObject(balloon);
}

// Popping

void HulkBlimo_Game1::BalloonTapComplete(Ref<Node> balloon) {
  SoundThePop();
  REMINDER.Restart(_soundController);
  _blimoSkeletonAnimation->Play(EBlimoAnimation::Swell).ThenLoop(EBlimoAnimation::Idle);
  // The skin sits above its balloon's own position, by up to 69 at the large size, so both are
  // added to hit the visible middle.
  _successParticle->StartAction(balloon->Position() + balloon->Child(Full)->Position());

  _currentFillAmount += 1.0f / COMPLETE_BALLOON_COUNT;
  Tween(_gaugeBar).Fill(_currentFillAmount, 0.25f);
  if (_currentFillAmount >= 1) {
    // Keeps further taps from pushing the share past full and starting the ending again.
    LockTouch();
    StartRoutine(CoCompleteGame());
  }
  StartRoutine(CoPangBalloon(balloon));
}

void HulkBlimo_Game1::SoundThePop() {
  // Pops 5, 10, 15 and so on bring a cheer, with the two friends taking turns. The angry sound
  // below comes on every second pop, so pop 10 has both.
  if (++_sndSuccessEmoCnt % POPS_PER_CHEER == 0) {
    PlayEffect(_sndSuccessEmoSwitch ? "eff_nuvaki_joy01~03" : "eff_gumo_joy01~03");
    _sndSuccessEmoSwitch = !_sndSuccessEmoSwitch;
  }
  PlayEffect("narr_hulkblimo_game1_03", 1);
  PlayEffect("eff_game1_fart1~3");
  if (_sndSuccessEmoCnt % 2 == 0) PlayEffect("eff_game1_angry");
}

Routine HulkBlimo_Game1::CoPangBalloon(Ref<Node> balloon) {
  // Ends the flight as well, whose completion would otherwise hand a balloon to the pool that is
  // about to be destroyed.
  Tweens::Kill(balloon);
  for (const EBalloonLevel level : {Pang, Bubble}) {
    // Relies on the order of EBalloonLevel: level - 1 is the picture shown before, so Full gives
    // way to Pang and Pang to Bubble.
    ShowInstead(balloon, level - 1, level);
    co_await Wait(PANG_FRAME_TIME);
  }
  balloon->Destroy();
}

Routine HulkBlimo_Game1::CoCompleteGame() {
  // Has to stop before the pool goes, since its next round would ask the pool for balloons.
  StopRoutine(&HulkBlimo_Game1::CoMakeBalloon);
  // Each balloon owns its callback, for those that are bursting go sooner.
  for (const Ref<Node>& balloon : _balloonPooling->GetNode().Children()) {
    // A burst takes 2 x 0.15 = 0.3 s and so destroys its balloon before this 0.5 s fade is over.
    Tween(balloon->Child(Full)).Fade(0, CLEAR_AWAY_TIME).OnComplete(balloon, [balloon] { balloon->Destroy(); });
  }
  // Removes the pool component alone; the balloons are children of its node and go on fading.
  _balloonPooling->Destroy();
  GetNode().Get<GameGauge>()->GaugeDestroy(true);
  _balloonMachine->Reset();
  co_await Wait(CLEAR_AWAY_TIME);

  PlayNarration("narr_hulkblimo_game1_04");
  PlayEffect("eff_nuvaki_joy04");
  PlayEffect("eff_gumo_joy03");
  for (const auto& pumper : {_nuvakiSkeletonAnimation, _gumoSkeletonAnimation}) {
    pumper->Play(EFriendAnimation::Amazed).ThenLoop(EFriendAnimation::Cheer);
  }
  _blimoSkeletonAnimation->Play(EBlimoAnimation::Grow).ThenLoop(EBlimoAnimation::Giant);
  co_await Wait(1);

  PlayEffect("eff_game1_end");
  co_await Wait(3);
  EndGame();
}
