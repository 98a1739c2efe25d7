/*
 * Walks Gumo after the held finger, with Blimo trailing on a joint, and lets contacts start what
 * follows. A bag is raised to the middle, opened by its gesture and found to hold a key or the
 * bomb; the goal either bounces the bags as a hint or, with enough keys, ends the game.
 * _isTreasured stops walking for the whole bag scene, even when touch is open again, and
 * _isComplete stops it for good.
 */
#include "heroes/sherlock_gumo/game3_actor.h"

#include "engine/physics/joints.h"
#include "heroes/shared/pulse.h"
#include "heroes/sherlock_gumo/celebration.h"
#include "toolkit/gesture/user_input_gesture_action.h"

namespace {

constexpr int BOMB = 3;
constexpr int SORTING_ORDER_DOWN = 4;
constexpr int SORTING_ORDER_TOP = 6;
constexpr int SORTING_ORDER_TREASURE_GET = 20;

constexpr Vec2 STEP_UP{0, 35};  // from the finger to Gumo, and from Gumo to his sparks
constexpr float CLOSE_ENOUGH = 0.01f;
constexpr float RAISED_BAG_RADIUS = 220;
constexpr std::array<Vec2, 5> GRASS_POS_LIST{
    {{649, 322}, {611.3f, 264}, {534.71f, 266.3f}, {497.34f, 323.3f}, {519.56f, 374}}};
constexpr float GRASS_LAP_TIME = 0.75f;
constexpr int GRASS_LAPS = 2;

constexpr Vec2 FOUND_KEY_POS{640, 420};
constexpr float FOUND_KEY_SCALE = 1.5f;
constexpr Vec2 KEY_SPARK_OFFSET{25, 0};

// A waiting bag hops twice, and rocks to and fro in the air.
struct Hop {
  // The height is drawn from lowest up to but not including tooHigh, so the first hop gets 40 to
  // 69.
  int lowest, tooHigh;
  float tilt, seconds;
};
constexpr std::array<Hop, 2> HOPS{{{40, 70, 15, 0.3f}, {20, 50, 8.5f, 0.25f}}};

void StartLoop(LoopImageAction& loop) {
  loop.GetNode().SetActive(true);
  loop.StartAction();
}

}  // namespace

void SherlockGumo_Game3_Actor::Describe(Fields& fields) {
  _steering.Describe(fields);
  fields.Required("_blimoSkeletonAnimation", _blimoSkeletonAnimation);
  fields.Required("_bombSkeletonAnimation", _bombSkeletonAnimation);
  fields.Required("_successEffect", _successEffect);
  fields.Required("_treasureGetParticle", _treasureGetParticle);
  fields.Required("_keyGetParticle", _keyGetParticle);
  fields.Required("_grassObj", _grassObj);
  fields.Required("_blackLayer", _blackLayer);
  fields.Required("_keyParentTransform", _keyParentTransform);
  fields.Required("_treasureParentTransform", _treasureParentTransform);
  fields.Required("_goalTransform", _goalTransform);
  fields.Required("_smokeObj", _smokeObj);
  fields.Required("_KeyOpenEffect", _KeyOpenEffect);
  fields.Required("_currentGame", _currentGame);
  fields.Required("_nextGame", _nextGame);
  fields.Operation("TreasureGetCallBack", &SherlockGumo_Game3_Actor::TreasureGetCallBack);
}

// Walking

void SherlockGumo_Game3_Actor::OnFixedUpdate() {
  // Past this point steering is answered even while touch is locked or a bag is open; only the
  // walking below waits.
  if (_isComplete) return;
  _steering.Answer();
  if (IsTouchLocked() || _isTreasured || !_steering.IsHeld()) return;
  const bool moved = CharacterMove(_steering.NearestInArea(TouchPoint() + STEP_UP));
  ChangeAnimation(moved ? EAnimation::Walk : EAnimation::Idle);
}

bool SherlockGumo_Game3_Actor::CharacterMove(Vec2 touchPos) {
  Node& gumo = GetNode();
  if (glm::distance(gumo.Position(), touchPos) < CLOSE_ENOUGH) return false;
  PlayEffect("eff_sherlockstep", 1);
  gumo.SetPosition(MoveTowards(gumo.Position(), touchPos, ACTOR_WALK_SPEED * Time::Delta()));
  CheckFlipX(touchPos.x);
  return true;
}

void SherlockGumo_Game3_Actor::CheckFlipX(float touchPosX) {
  Node& gumo = GetNode();
  // Positive scale faces right, so a finger 30 to the left gives -30 and turns him. A finger level
  // with him gives 0 and leaves him as he is.
  const bool isBehindHim = (touchPosX - gumo.X()) * gumo.Scale().x < 0;
  if (!isBehindHim) return;
  gumo.SetScale({-gumo.Scale().x, gumo.Scale().y});
  // Blimo is mirrored through his skeleton, while Gumo's whole node is mirrored through its scale.
  _blimoSkeletonAnimation->flipX = gumo.Scale().x < 0;
  PlayEffect("eff_game2_turn");
}

void SherlockGumo_Game3_Actor::ChangeAnimation(EAnimation state) {
  if (std::exchange(_currentAnimationState, state) != state) LoopBoth(state);
}

// Leaves _currentAnimationState alone. During a bag scene it stays Idle, so lifting the finger
// does not cut off the crying or the cheering.
void SherlockGumo_Game3_Actor::LoopBoth(EAnimation clip) {
  Figure().Loop(clip);
  _blimoSkeletonAnimation->Loop(clip);
}

void SherlockGumo_Game3_Actor::OnLateUpdate() {
  Node& blimo = _blimoSkeletonAnimation->GetNode();
  // Moved every frame, so the joint draws Blimo after Gumo instead of placing him there.
  blimo.Get<TargetJoint>()->target = GetNode().WorldPosition();
  if (Input::PointerWentUp() && !_isComplete) ChangeAnimation(EAnimation::Idle);

  // Whoever stands lower on the screen is nearer and is drawn on top; at equal height that is
  // Blimo.
  const bool isGumoInFront = GetNode().Y() < blimo.Y();
  Figure().order = isGumoInFront ? SORTING_ORDER_TOP : SORTING_ORDER_DOWN;
  _blimoSkeletonAnimation->order = isGumoInFront ? SORTING_ORDER_DOWN : SORTING_ORDER_TOP;
}

void SherlockGumo_Game3_Actor::OnContactEnter(Collider& other) {
  Node& touched = other.GetNode();
  if (touched.HasTag(ETag::Collect)) {
    // Losing the tag keeps a second contact with this bag from opening it again.
    touched.SetTag(ETag::Untagged);
    _treasureObj = touched;
    StartRoutine(&SherlockGumo_Game3_Actor::CoTreasureScaleUpAction);
  } else if (touched.HasTag(ETag::PassCheck) && !IsTouchLocked()) {
    // Too few keys only earns a hint. The lock test above also keeps the goal from starting the
    // finale twice, since the finale locks touch at once.
    if (_currentKeyCnt < COMPLETE_KEY_COUNT) {
      BounceBags();
    } else {
      StartRoutine(&SherlockGumo_Game3_Actor::CoCompleteGame);
    }
  }
}

// A bag

Routine SherlockGumo_Game3_Actor::CoTreasureScaleUpAction() {
  PlayEffect("eff_game3_packtouch");
  // Ends the swelling that the game started under the bag's name, which would otherwise compete
  // with the scaling below.
  Tweens::KillById(_treasureObj->Name());
  LockTouch();
  // Outlasts the touch lock: the player needs touch to open the bag, but Gumo must not walk off
  // meanwhile.
  _isTreasured = true;
  _treasureGetParticle->StartAction(GetNode().Position() + STEP_UP);
  _currentAnimationState = EAnimation::Idle;
  Figure().Queue(EAnimation::Idle, /*loop=*/true);
  _blimoSkeletonAnimation->Queue(EAnimation::Idle, /*loop=*/true);
  co_await Wait(1);

  _blackLayer->SetActive(true);
  _treasureObj->Get<SpriteRenderer>()->order = SORTING_ORDER_TREASURE_GET;
  _treasureObj->Get<CircleCollider>()->radius = RAISED_BAG_RADIUS;
  Tween(_treasureObj).Move(DESIGN_CENTER, 0.75f);
  Tween(_treasureObj).Scale(1, 0.75f);
  co_await Wait(0.85f);

  // The gesture stays off until now, and the wait of 0.85 seconds outlasts the flight of 0.75, so
  // the bag cannot be worked before it has arrived.
  _treasureObj->Get<UserInputGestureAction>()->SetEnabled(true);
  UnlockTouch();
  StartRoutine(&SherlockGumo_Game3_Actor::CoTreasureRotateAction);
}

Routine SherlockGumo_Game3_Actor::CoTreasureRotateAction() {
  // Runs until CoTreasureGetAction stops it.
  for (;;) {
    PlayEffect("eff_game3_packmove");
    for (const Hop& hop : HOPS) {
      Tween(_treasureObj)
          .PunchPosition({.offset = {0, Random::Range(hop.lowest, hop.tooHigh)}, .vibrato = 5}, hop.seconds);
      // The rocking splits the hop in two: a hop of 0.3 seconds tilts one way for 0.15 and the
      // other way for 0.15, while the height punch spans the whole.
      Tween(_treasureObj).PunchRotation({.offset = {-hop.tilt, 0}, .elasticity = 0}, hop.seconds / 2);
      co_await Wait(hop.seconds / 2);
      Tween(_treasureObj).PunchRotation({.offset = {hop.tilt, 0}, .elasticity = 0}, hop.seconds / 2);
      co_await Wait(hop.seconds / 2);
    }
    co_await Wait(Random::Range(0.0f, 0.75f));
  }
}

void SherlockGumo_Game3_Actor::TreasureGetCallBack() { StartRoutine(&SherlockGumo_Game3_Actor::CoTreasureGetAction); }

Routine SherlockGumo_Game3_Actor::CoTreasureGetAction() {
  // The opened picture must be the bag's first child.
  const Ref<Node> openedBag = _treasureObj->Child(0);
  _treasureObj->Get<CircleCollider>()->SetEnabled(false);
  PlayEffect("eff_btn");
  StartRoutine(&SherlockGumo_Game3_Actor::CoGrassSndLoop);
  _grassObj->SetActive(true);
  Tween(_grassObj)
      .Follow({.points = {GRASS_POS_LIST.begin(), GRASS_POS_LIST.end()}, .closed = true}, GRASS_LAP_TIME)
      .Loops(GRASS_LAPS)
      .OnComplete(this, &SherlockGumo_Game3_Actor::EnableGrass);
  // Two laps of 0.75 seconds, so the bag opens as the magnifier finishes its round.
  co_await Wait(GRASS_LAPS * GRASS_LAP_TIME);

  PlayEffect("eff_game3_packopen");
  StartLoop(*_smokeObj);
  _blackLayer->SetActive(false);
  Tweens::Kill(_treasureObj);
  StopRoutine(&SherlockGumo_Game3_Actor::CoTreasureRotateAction);
  // Straightened only after the tweens and the rocking routine have ended, since either could tilt
  // the bag again.
  _treasureObj->SetRotation(0);
  // Made transparent instead of switched off, because the opened picture is its child and would
  // vanish with it.
  _treasureObj->Get<SpriteRenderer>()->color.a = 0;
  openedBag->SetActive(true);
  co_await Wait(0.5f);

  _smokeObj->LoopStop();
  co_await Wait(0.1f);

  _smokeObj->GetNode().SetActive(false);
  openedBag->SetActive(false);
  // What a bag holds is settled only as it opens.
  if (const int content = _isGetTreasure.TakeAny(); content == BOMB) {
    co_await CoShowBomb();
  } else {
    // Contents other than the bomb are child numbers of the keys' parent, so keys 0 to 2 must come
    // in that order.
    co_await CoShowKey(_keyParentTransform->Child(content));
  }
  co_await Wait(1);

  // Walking resumes only after the find has been shown and its reaction has had a second to play.
  _isTreasured = false;
  LoopBoth(EAnimation::Idle);
}

Routine SherlockGumo_Game3_Actor::CoGrassSndLoop() {
  for (int lap = 0; lap < GRASS_LAPS; ++lap) {
    PlayEffect("eff_game3_magnifier");
    co_await Wait(GRASS_LAP_TIME);
  }
}

Routine SherlockGumo_Game3_Actor::CoShowBomb() {
  constexpr int GO_OFF = 1;
  _bombSkeletonAnimation->GetNode().SetActive(true);
  PlayEffect("eff_bomb");
  _bombSkeletonAnimation->Play(GO_OFF);
  co_await Wait(0.833f);

  _bombSkeletonAnimation->GetNode().SetActive(false);
  PlayEffect("narr_sherlockgumo_game2_03_01~02");
  LoopBoth(EAnimation::Cry);
}

Routine SherlockGumo_Game3_Actor::CoShowKey(Ref<Node> key) {
  // Counted before the key is shown, so the goal starts pulsing together with the last key needed.
  if (++_currentKeyCnt == COMPLETE_KEY_COUNT) StartRoutine(&SherlockGumo_Game3_Actor::CoGoalScaleAction);
  // The key's scene position is its final slot; it is saved before the key is moved to the middle
  // for display.
  const Vec2 slot = key->Position();
  key->SetPosition(FOUND_KEY_POS);
  key->SetScale(FOUND_KEY_SCALE);
  key->SetActive(true);
  StartLoop(*_KeyOpenEffect);
  co_await Wait(0.5f);

  _KeyOpenEffect->GetNode().SetActive(false);
  PlayEffect("eff_game3_getthekey");
  // The slot is copied into the handler, because this coroutine ends long before the flight of
  // 0.75 seconds does.
  Tween(key).Move(slot, 0.75f).OnComplete(this, [this, slot] {
    _keyGetParticle->StartAction(slot + KEY_SPARK_OFFSET);
  });
  Tween(key).Scale(1, 0.75f);
  PlayEffect("eff_gumo_yeah1~2");
  PlayEffect("eff_blimo_joy_01~02");
  LoopBoth(EAnimation::Happy);
}

// The cave

void SherlockGumo_Game3_Actor::BounceBags() {
  constexpr float BOUNCE_TIME = 0.35f;
  PlayEffect("eff_game3_packhint");
  for (const Ref<Node>& bag : _treasureParentTransform->Children()) {
    // Two loops of 0.35 seconds, so the bags hop and swell together for 0.7 seconds.
    Tween(bag).PunchPosition({.offset = {0, 50}, .vibrato = 0}, BOUNCE_TIME).With(Ease::OutBack).Loops(2);
    Tween(bag).PunchScale({.offset = {0.05f, 0.05f}, .vibrato = 0}, BOUNCE_TIME).With(Ease::OutBack).Loops(2);
  }
}

// Wrapped in a method of its own so that CoCompleteGame can stop the endless pulse by name.
Routine SherlockGumo_Game3_Actor::CoGoalScaleAction() { return CoPulse(_goalTransform, 1.1f, 0.25f); }

Routine SherlockGumo_Game3_Actor::CoCompleteGame() {
  LockTouch();
  // Also keeps a lifted finger from replacing the happy loop with the idle pose.
  _isComplete = true;
  StopRoutine(&SherlockGumo_Game3_Actor::CoGoalScaleAction);
  _steering.Sound()->StopAllEffectLoopWithInterval();
  Celebrate(_successEffect);
  PlayEffect("eff_game3_cavesuccess");
  LoopBoth(EAnimation::Happy);
  co_await Wait(3);

  // The celebration gets its three seconds before the next game takes over.
  co_await CoHandOver(_steering.Sound(), _currentGame, _nextGame);
}
