/*
 * Steers the boat towards the held finger in fixed steps, while each frame smooths the figure,
 * updates the mini map and moves the camera. Contacts drive the rest: a crocodile locks touch for
 * a short crash, and the landing starts the finale and the handover. The boat's node carries the
 * true position, and its figure trails behind as a child. _currentAnimationState keeps a loop from
 * restarting and shields one-off clips from the idle pose.
 */
#include "heroes/sherlock_gumo/game2_actor.h"

#include "core/constants.h"
#include "heroes/shared/game_finish.h"
#include "heroes/sherlock_gumo/celebration.h"
#include "toolkit/objects/skeletal_animation.h"

namespace {

// The river is two screens long, so its middle lies one full screen width from the start.
constexpr Vec2 RIVER_CENTER{DESIGN_SIZE.x, DESIGN_CENTER.y};
constexpr Vec2 LAST_SCREEN_CENTER{DESIGN_SIZE.x * 1.5f, DESIGN_CENTER.y};
constexpr float MINI_MAP_REDUCTION = 6.5f;
constexpr float FINISH_POS_Y = 234;

constexpr float CLOSE_ENOUGH = 0.1f;
constexpr float CLOSE_ENOUGH_ON_LAST_SCREEN = 1;
constexpr float CLIP_TIME = 0.667f;  // of the cry and of the jump ashore
constexpr float CRASH_JUMP_POWER = 50;
constexpr int BLINK_COUNT = 3;

void PlaceCamera(float x) { Util::mainCamera()->GetNode().SetPosition({x, 0}); }

}  // namespace

void SherlockGumo_Game2_Actor::Describe(Fields& fields) {
  _steering.Describe(fields);
  fields.Required("_figure", _figure);
  fields.Required("crocodileObjects", crocodileObjects);
  fields.Required("_miniMap", _miniMap);
  fields.Required("_mapActorIconTransform", _mapActorIconTransform);
  fields.Required("_currentGame", _currentGame);
  fields.Required("_nextGame", _nextGame);
  fields.Required("_fullEffect", _fullEffect);
}

void SherlockGumo_Game2_Actor::OnStart() { _miniMap->SetActive(true); }

// Steering

void SherlockGumo_Game2_Actor::OnFixedUpdate() {
  if (IsTouchLocked()) return;
  _steering.Answer();
  if (!_steering.IsHeld()) return;

  const bool moved = CharacterMove(_steering.NearestInArea(TouchPoint()));
  if (moved) PlayEffect("eff_game2_boat", 1);
  ChangeAnimation(moved ? EAnimation::Walk : EAnimation::Idle);
}

bool SherlockGumo_Game2_Actor::CharacterMove(Vec2 touchPos) {
  Node& boat = GetNode();
  const float closeEnough = _currentLocation == ELocation::Right ? CLOSE_ENOUGH_ON_LAST_SCREEN : CLOSE_ENOUGH;
  if (glm::distance(boat.Position(), touchPos) <= closeEnough) return false;
  const Vec2 from = boat.Position();
  boat.SetPosition(MoveTowards(from, touchPos, ACTOR_WALK_SPEED * Time::Delta()));
  // Undoes the step for the figure: if the boat moves 5 to the right, the figure goes to -5 within
  // it and appears not to have moved until Glide brings it forward.
  _figure->GetNode().Translate(from - boat.Position());
  CheckFlipX(touchPos.x);
  return true;
}

void SherlockGumo_Game2_Actor::CheckFlipX(float touchPosX) {
  bool& facesLeft = _figure->flipX;
  // A finger exactly level with the boat never turns it, whichever way it faces.
  if (facesLeft ? touchPosX <= GetNode().X() : touchPosX >= GetNode().X()) return;
  facesLeft = !facesLeft;
  PlayEffect("eff_game2_turn");
}

void SherlockGumo_Game2_Actor::ChangeAnimation(EAnimation state) {
  // Starts the loop only on a change; called at every step, it would otherwise keep restarting the
  // clip.
  if (std::exchange(_currentAnimationState, state) != state) _figure->Loop(state);
}

// The view

void SherlockGumo_Game2_Actor::OnLateUpdate() {
  // Measured from the river's middle: a boat 650 to the right of it puts the icon 100 to the right
  // on the map.
  _mapActorIconTransform->SetPosition((GetNode().Position() - RIVER_CENTER) / MINI_MAP_REDUCTION);
  Glide();
  // Follows Glide, because the camera tracks the figure as shown rather than the boat's stepped
  // position.
  MoveCamera();
  if (Input::PointerWentUp()) ChangeAnimation(EAnimation::Idle);
}

// One frame in six has no fixed step. So that the river scrolls evenly, a step leaves the figure
// behind, and it catches up at the boat's speed in every frame.
void SherlockGumo_Game2_Actor::Glide() {
  Node& figure = _figure->GetNode();
  figure.SetPosition(MoveTowards(figure.Position(), {0, 0}, ACTOR_WALK_SPEED * Time::Delta()));
}

void SherlockGumo_Game2_Actor::MoveCamera() {
  const Vec2 shown = GetNode().Position() + _figure->GetNode().Position();
  const float x = shown.x;
  if (_currentLocation == ELocation::Left && x >= DESIGN_CENTER.x) {
    _currentLocation = ELocation::Middle;
    // The camera's offset is counted from here, so it begins at 0 and does not jump when following
    // starts.
    _firstActorPos = shown;
  }
  if (_currentLocation != ELocation::Middle) return;

  if (x >= LAST_SCREEN_CENTER.x) {
    // No branch leaves Right, so the camera stays on the last screen even if the boat turns back.
    _currentLocation = ELocation::Right;
    // Sets the exact end position. If following began at 503 on a screen 1000 wide, the offset at
    // 1500 would be only 997.
    PlaceCamera(DESIGN_SIZE.x);
  } else if (x < DESIGN_CENTER.x) {
    _currentLocation = ELocation::Left;
    PlaceCamera(0);
  } else {
    // Between the screen's centre and the starting point the offset is negative; the limit keeps
    // the view from sliding off the river's start.
    PlaceCamera(std::max(0.0f, x - _firstActorPos.x));
  }
}

// Crocodiles and the landing

void SherlockGumo_Game2_Actor::OnContactEnter(Collider& other) {
  const Ref<Collider> hull = GetNode().Get<Collider>();
  // A disabled hull means that the landing has begun, so later contacts must not start a crash or
  // a second finale.
  if (!hull->IsEnabled()) return;
  if (other.GetNode().HasTag(ETag::Enemy)) {
    LockTouch();
    _crocodileCrashRoutine.Stop();
    _crocodileCrashRoutine = StartRoutine(CrashCrocodileAction(other.GetNode().Get<SherlockGumo_Crocodile>()));
  } else if (other.GetNode().HasTag(ETag::Collect)) {
    hull->SetEnabled(false);
    StartRoutine(&SherlockGumo_Game2_Actor::CoCompleteGame);
  }
}

Routine SherlockGumo_Game2_Actor::CrashCrocodileAction(Ref<SherlockGumo_Crocodile> crocodile) {
  PlayEffect("eff_game2_fail");
  PlayEffect("narr_sherlockgumo_game2_03_01~02");
  crocodile->Bite();
  // Switches off every listed crocodile, not just this one, so that no other can hit the boat
  // while it recovers.
  OffCorocoCollider();
  // With Idle already recorded, lifting the finger changes nothing and the cry plays on.
  _currentAnimationState = EAnimation::Idle;
  _figure->Play(EAnimation::Cry);
  // A relative move of zero makes this a hop on the spot; it ends before the wait of 0.667 seconds
  // does.
  Tween(this).Jump({0, 0}, CRASH_JUMP_POWER, 1, 0.5f).Relative();
  co_await Wait(CLIP_TIME);

  _figure->Loop(EAnimation::Idle);
  // Steering returns before the crocodiles' colliders, which come back when the blinking ends, so
  // the player has time to get clear.
  UnlockTouch();
  crocodile->SwimOn();
  _figure->GetNode().Get<SkeletalAnimation>()->BlinkAction(BLINK_COUNT, SkeletalAnimation::DEFAULT_BLINK_TIME,
                                                           {this, &SherlockGumo_Game2_Actor::ResetCorocoCollider});
}

void SherlockGumo_Game2_Actor::OffCorocoCollider() {
  for (const Ref<Collider>& crocodile : crocodileObjects) crocodile->SetEnabled(false);
}

void SherlockGumo_Game2_Actor::ResetCorocoCollider() {
  for (const Ref<Collider>& crocodile : crocodileObjects) crocodile->SetEnabled(true);
}

Routine SherlockGumo_Game2_Actor::CoCompleteGame() {
  LockTouch();
  // Faces the landing: a boat that has passed it turns left for the final glide.
  _figure->flipX = GetNode().X() > FINISH_POS_X;
  Tween(this).Move({FINISH_POS_X, FINISH_POS_Y}, 0.75f);
  co_await Wait(0.75f);

  _figure->flipX = false;
  _steering.Sound()->StopAllEffectLoopWithInterval();
  PlayEffect("eff_game2_crocsuccess");
  // As in the crash, this keeps a lifted finger from replacing the jump and the happy loop.
  _currentAnimationState = EAnimation::Idle;
  _figure->Play(EAnimation::DownJump).ThenLoop(EAnimation::Happy);
  co_await Wait(CLIP_TIME);

  Celebrate(_fullEffect);
  co_await Wait(2);

  co_await CoHandOver(_steering.Sound(), _currentGame, _nextGame, LAST_SCREEN_CENTER);
  _miniMap->SetActive(false);
  // The camera returns to the first screen only once the handover is over, ready for a game that
  // is not on the river.
  PlaceCamera(0);
}
