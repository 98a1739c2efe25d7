/*
 * Turns what Surri touches into progress or a setback. OnContactEnter starts one routine for each
 * flyer: a bubble bursts, drops into its bottle and raises the fill, while a crow stuns her for a
 * while. The stun is kept as the Wrong tag on her own node, which the contact and drag callbacks
 * check. The bubble count and the finished colours are shared with RainbowSurri_Game2 through its
 * static members. CompleteGameCallBack ends it all by flying her out and handing over to the next
 * game.
 */
#include "heroes/rainbow_surri/game2_actor.h"

#include "heroes/shared/props.h"
#include "toolkit/objects/skeletal_animation.h"

namespace {

using Game = RainbowSurri_Game2;

constexpr Reminder REMINDER{"narr_rainbowwitchsurri_game2_02"};

// A bubble's children are its picture and the two frames of its burst.
constexpr int BUBBLE_FRAMES = 3;
constexpr float BURST_FRAME_TIME = 0.1f;

// The bottles lean to the right.
constexpr Vec2 CORK_TO_MOUTH{-10, -30};
constexpr Vec2 MOUTH_TO_BELLY{-20, -55};
constexpr float JUMP_POWER = 100;
// An empty bottle takes about 20 bubbles, as 20 * 0.05 = 1.
constexpr float FILL_PER_BUBBLE = 0.05f;

constexpr int CROW_STRUCK = 2;
constexpr int BLINK_COUNT = 4;
constexpr std::array CROW_WARNINGS{"narr_rainbowwitchsurri_game2_03_01", "narr_rainbowwitchsurri_game2_03_02"};

constexpr float EXIT_X = DESIGN_SIZE.x + 200;
constexpr float EXIT_SPEED = 1000;

}  // namespace

void RainbowSurri_Game2_Actor::Describe(Fields& fields) {
  fields.Required("_gaugeParentTransform", _gaugeParentTransform);
  fields.Required("_bubbleCompleteEvent", _bubbleCompleteEvent);
  fields.Required("_bubbleInSkeletonAnimation", _bubbleInSkeletonAnimation);
  fields.Required("_nextGame", _nextGame);
  fields.Required("_currentGame", _currentGame);
  fields.Required("_soundController", _soundController);
  fields.Optional("_successCollectAreaPos", _successCollectAreaPos);
  fields.Operation("CompleteGameCallBack", &RainbowSurri_Game2_Actor::CompleteGameCallBack);
  fields.Operation("ProgressCallBack", &RainbowSurri_Game2_Actor::ProgressCallBack);
  fields.Operation("FailCallBack", &RainbowSurri_Game2_Actor::FailCallBack);
}

void RainbowSurri_Game2_Actor::OnStart() {
  REMINDER.Start(_soundController);
  Drag()->SetSuccessCollectArea(_successCollectAreaPos);
}

void RainbowSurri_Game2_Actor::ProgressCallBack() {
  // Being picked up or let go must not replace the crying animation while she is stunned.
  if (!IsStunned()) Loop(EAnimation::HappyFly);
}

void RainbowSurri_Game2_Actor::FailCallBack() {
  if (!IsStunned()) Loop(EAnimation::NormalFly);
}

void RainbowSurri_Game2_Actor::OnContactEnter(Collider& other) {
  if (IsStunned()) return;
  Node& flyer = other.GetNode();
  if (flyer.HasTag(ETag::Collect)) {
    // Keeps this bubble from being caught twice, and tells the end of its flight in
    // RainbowSurri_Game2 that it was not missed.
    other.SetEnabled(false);
    StartRoutine(CoBubblePang(flyer));
  } else if (flyer.HasTag(ETag::Obstacle)) {
    // From here until the end of CoCrashBird she is stunned, and bubbles pass her as well as
    // crows.
    GetNode().SetTag(ETag::Wrong);
    other.SetEnabled(false);
    _crashBirdRoutine = StartRoutine(CoCrashBird(flyer));
  }
}

// Bubbles

RainbowSurri_Game2_Actor::EColor RainbowSurri_Game2_Actor::ColorOf(const Node& bubble) {
  if (bubble.NameContains("Red")) return Red;
  // Any name without Red or Green counts as Blue.
  return bubble.NameContains("Green") ? Green : Blue;
}

Routine RainbowSurri_Game2_Actor::CoBubblePang(Ref<Node> bubble) {
  if (!_isGameEnd) PlayEffect("eff_game2_pop");
  _soundController->StopAllEffectLoopWithInterval();
  for (int frame = 0; frame < BUBBLE_FRAMES; ++frame) {
    co_await Wait(BURST_FRAME_TIME);
    // Goes from child 0 to 1, 1 to 2 and 2 back to 0, so the picture is what drops into the
    // bottle.
    ShowInstead(bubble, frame, (frame + 1) % BUBBLE_FRAMES);
  }

  // The bubble has drifted on during the burst; its flight must end before the jump moves it.
  Tweens::Kill(bubble);
  bubble->Child(0)->SetScale(0.5f);
  bubble->Child(0)->Get<SpriteRenderer>()->order = BUBBLE_PANG_SORTINGORDER;
  // One that she meets on her way out must not leave the reminder running in the next game.
  if (!_isGameEnd) REMINDER.Postpone(_soundController);

  const EColor color = ColorOf(*bubble);
  // The bottle may have filled up during the burst, and then the bubble just vanishes. Otherwise
  // the drop is awaited, so that the bubble is not destroyed on its way.
  if (!Game::isBubbleComplete.at(color)) co_await CoDropIntoBottle(bubble, color);
  bubble->Destroy();
}

Routine RainbowSurri_Game2_Actor::CoDropIntoBottle(Ref<Node> bubble, EColor color) {
  // Counted when the drop begins, so the level can rise before the bottle's fill does.
  ++Game::currentBubbleCount;
  Tween(bubble).Scale(0.4f, 1);
  co_await Tween(bubble).Jump(BottlePart(color, Top)->Position() + CORK_TO_MOUTH, JUMP_POWER, 1, 1);
  co_await Tween(bubble).Move(MOUTH_TO_BELLY, 0.25f).Relative();

  BottlePart(color, Water)->Get<Image>()->SetFillAmount(BottleFill(color) + FILL_PER_BUBBLE);
  // Several bubbles may be dropping into one bottle. Those that land after the colour is marked
  // complete must not raise the event again, since the game counts its calls.
  if (BottleFill(color) < 1 || Game::isBubbleComplete.at(color)) co_return;
  StartRoutine(CoCloseBottle(color));
  _bubbleCompleteEvent.at(color).Raise();
}

Routine RainbowSurri_Game2_Actor::CoCloseBottle(EColor color) {
  PlayEffect("eff_game2_full");
  _bubbleInSkeletonAnimation->GetNode().SetPosition(BottlePart(color, Water)->Position());
  // The clips are numbered from 1: Green plays 1, Blue 2 and Red 3.
  _bubbleInSkeletonAnimation->Play(color + 1);
  co_await Tween(BottlePart(color, Top)).Fade(1, 0.5f);

  // The cork has faded in above the bottle and now moves down into the mouth, by the same offset
  // that the bubbles aim at.
  Tween(BottlePart(color, Top)).Move(CORK_TO_MOUTH, 0.5f).Relative();
  BottlePart(color, Complete)->SetActive(true);
}

// Crows

Routine RainbowSurri_Game2_Actor::CoCrashBird(Ref<Node> bird) {
  StartRoutine(&RainbowSurri_Game2_Actor::CoEnemyNarration);
  // Stops the flight, so the crow stays where it was struck.
  Tweens::Kill(bird);
  bird->Get<SkeletonAnimation>()->Play(CROW_STRUCK);
  Loop(EAnimation::Cry);
  co_await Wait(0.667f);

  SkeletalAnimation::Fade(bird->Get<SkeletonAnimation>(), 0, 0.5f);
  const float blinkTime = GetNode().Get<SkeletalAnimation>()->BlinkAction(BLINK_COUNT);
  co_await Wait(blinkTime / 2);

  // She looks well again halfway through the blinking, but the tag below is what lets her touch
  // things, so she stays out of play for 0.667 seconds plus the whole blink time.
  Loop(EAnimation::NormalFly);
  co_await Wait(blinkTime / 2);

  GetNode().SetTag(ETag::Actor);
  bird->Destroy();
}

Routine RainbowSurri_Game2_Actor::CoEnemyNarration() {
  PlayEffect("eff_game2_crowhit_01~02");
  co_await Wait(0.5f);
  PlayNarration(Random::Pick(CROW_WARNINGS));
}

// The end

void RainbowSurri_Game2_Actor::CompleteGameCallBack() {
  // Otherwise the end of a stun could put NormalFly over the final animation. If a stun is cut
  // short here, the Wrong tag stays and later contacts are ignored.
  _crashBirdRoutine.Stop();
  Drag()->StopProgressEvent();
  StartRoutine(&RainbowSurri_Game2_Actor::CoCompleteGame);
}

Routine RainbowSurri_Game2_Actor::CoCompleteGame() {
  // Set before the wait, because bubbles may still be bursting; CoBubblePang then leaves out the
  // pop and the reminder.
  _isGameEnd = true;
  co_await Wait(1);

  Drag()->StopProgressEvent();
  PlayEffect("eff_game2_rainbowend");
  Loop(EAnimation::Happy);
  Tween(this).MoveX(EXIT_X, EXIT_SPEED).BySpeed();
  co_await Wait(1);

  co_await CoHandOver(_soundController, _currentGame, _nextGame);
}
