/*
 * Plays one visit of the prankster, from the moment his object is switched on until Leave switches
 * it off. The visit is a chain of routines: he ducks away again or comes out, picks a side, walks
 * to Gumo and attacks. A star breaks into that chain through OnContactEnter, where enough hits
 * stop it and lead to a retreat or to his defeat. The object is reused, so the gauge carries over
 * between visits, while the hits towards the next step start again. His building's slot and his
 * kind's slot are freed separately.
 */
#include "heroes/bat_gumo/joker_blimo.h"

#include "heroes/bat_gumo/game3.h"
#include "heroes/bat_gumo/peekaboo.h"
#include "heroes/shared/game_speed.h"
#include "toolkit/objects/skeletal_animation.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

using EGumoAnimation = BatMan_Game3::EGumoAnimation;
enum EBuilding { BuildingOne, BuildingTwo, BuildingThree };

constexpr float BLUSH = 0.2f;  // a hit takes this from his green and blue
constexpr float HALF_ATTACK_TIME = 0.3335f;
constexpr std::array GUMO_HIT_EFFECTS{"eff_gaem3_gumohit1", "eff_gaem3_gumohit2"};

constexpr int DEFEAT_SORTING_ORDER = 20;
constexpr float DEFEAT_TIME_SCALE = 0.2f;
constexpr float FALL_TIME = 0.667f;
constexpr float FALL_DISTANCE = 100;
constexpr float EDGE_WIDTH = 200;  // this near an edge, he falls only a little, and to the right
constexpr float EDGE_FALL_DISTANCE = 35;

}  // namespace

void JokerBlimo::Describe(Fields& fields) {
  fields.Required("_gumoAnimation", _gumoAnimation);
  fields.Required("_gumoBlinkEvent", _gumoBlinkEvent);
  fields.Required("_completeGameEvent", _completeGameEvent);
}

void JokerBlimo::OnEnable() { StartRoutine(&JokerBlimo::CoEnemyApearAction); }

// Runs once and not on each visit, so the gauge is not filled up again when he comes back.
void JokerBlimo::OnStart() {
  _gaugeBar = GetNode().Get<GameGauge>()->MakeAndInGaugeImageReturn();
  _gaugeBar->SetFillAmount(1);
}

void JokerBlimo::OnDisable() {
  // Leaves him out of reach at the start of his next visit, until he has popped up.
  if (const Ref<BoxCollider> box = GetNode().Get<BoxCollider>()) box->SetEnabled(false);
}

// Empty when his name is not that of a building.
std::optional<int> JokerBlimo::Building() const { return BatMan_Game3::Buildings::SlotNamed(GetNode().Name()); }

// Coming out

Routine JokerBlimo::CoEnemyApearAction() {
  co_await NextFrame();  // the spawner names him meanwhile
  _fallDownCnt = 0;
  Skeleton()->color = WHITE;
  co_await Wait(Random::Range(0.25f, 0.75f));
  // In half of the visits he only shows himself briefly and can't be hit.
  if (Random::Range(0, 2) == 0) {
    co_await CoDuck(GetNode());
    co_await CoReCreateEnemy();
    co_return;
  }
  PlayEffect("narr_batgumo_game2_2_03", 1);
  co_await CoPopUp(GetNode());
  GetNode().Get<GameGauge>()->GaugeisDisable(false);
  GetNode().Get<BoxCollider>()->SetEnabled(true);
  co_await CoLocationAction();
  co_await CoMoveAction();
  co_await CoDoPathAction();
}

// He keeps both slots for another 0.5 to 1.5 seconds, so the spawner can't bring him back at once.
Routine JokerBlimo::CoReCreateEnemy() {
  co_await Wait(Random::Range(0.5f, 1.5f));
  BatMan_Game3::isEnemyExist.Free(BatMan_Game3::Joker);
  Leave();
}

Routine JokerBlimo::CoLocationAction() {
  _currentLocation = Random::Range(0, 2) == 0 ? ELocation::Left : ELocation::Right;
  Skeleton()->Loop(IsLeft() ? EAnimation::LeftIdle : EAnimation::RightIdle);
  co_await Wait(0.25f);
}

// Sideways along the roof, unless Gumo is right there.
Routine JokerBlimo::CoMoveAction() {
  float seconds = 0;
  // Facing left at the third building or right at the second, he stays where he is, and the wait
  // below is zero.
  if (Building() != (IsLeft() ? BuildingThree : BuildingTwo)) {
    seconds = Random::Range(IsLeft() ? 0.75f : 0.375f, 1.0f) - Haste();
    Skeleton()->Loop(IsLeft() ? EAnimation::LeftMove : EAnimation::RightMove);
    Tween(this).MoveX(IsLeft() ? -180 : 100, seconds).Relative();
  }
  co_await Wait(seconds);
}

// From the side that faces Gumo he walks straight to him; from the other he goes round the front.
// Positions are in his building's space.
Routine JokerBlimo::CoDoPathAction() {
  const std::optional<int> building = Building();
  if (!building) co_return;
  // At the third building the branches below choose the animation, as he goes left from there.
  if (building != BuildingThree) Skeleton()->Loop(EAnimation::RightMove);

  if (building == BuildingOne && IsLeft()) {
    const float seconds = Random::Range(2.5f, 3.0f) / 2 - Haste();
    co_await CoComeRound(300, seconds, 0.5f);
    // The time of the descent also sets the walking speed. With a draw of 2.8 and no haste he
    // takes 1.4 seconds to come down and then walks 2.4 units a frame. In other branches the time
    // is subtracted, so there a slow descent leads to a slow walk.
    co_await CoMoveToGumo({325, -73}, seconds + 1, ELocation::Right);
  } else if (building == BuildingOne) {
    co_await CoMoveToGumo({315, 0}, Random::Range(1.0f, 1.5f) + ExtraSpeed(), ELocation::Right);
  } else if (building == BuildingTwo && IsLeft()) {
    const float seconds = Random::Range(1.5f, 2.0f) / 2 - Haste();
    co_await CoComeRound(150, seconds, 0.5f);
    co_await Tween(this).MoveX(275, seconds + 0.5f).Relative();
    co_await CoMoveToGumo({131, 170}, 3 - seconds, ELocation::Right);
  } else if (building == BuildingTwo) {
    co_await CoMoveToGumo({131, 170}, Random::Range(0.75f, 1.25f) + ExtraSpeed(), ELocation::Right);
  } else if (IsLeft()) {
    Skeleton()->Loop(EAnimation::LeftMove);
    co_await CoMoveToGumo({-325, 94}, Random::Range(1.25f, 2.0f) + ExtraSpeed(), ELocation::Left);
  } else {
    co_await Tween(this).MoveX(40, Random::Range(0.5f, 0.65f) / 2 - Haste()).Relative();
    const float seconds = Random::Range(1.25f, 1.7f);
    Skeleton()->Loop(EAnimation::LeftMove);
    co_await CoComeRound(325, seconds, 0.15f);
    co_await Tween(this).MoveX(-325, seconds).Relative();
    co_await CoMoveToGumo({-325, 70}, 3.5f - seconds, ELocation::Left);
  }
}

// Down the building's side, from behind it to in front of it.
Routine JokerBlimo::CoComeRound(float drop, float seconds, float shareBehind) {
  const TweenHandle move = Tween(this).MoveY(-drop, seconds).Relative();
  co_await Wait(seconds * shareBehind);
  // The spawner placed him one below the building's sorting order, so adding 2 puts him one above
  // it. With a share of 0.5 this happens halfway down.
  Skeleton()->order += 2;
  co_await move;
}

// `speed` is in units a frame.
Routine JokerBlimo::CoMoveToGumo(Vec2 arrivePos, float speed, ELocation facing) {
  // Decides which way the attack plays and, from that, on which side Gumo is struck.
  _currentLocation = facing;
  for (;;) {
    // While touch is locked or the game is paused he stands still, and the loop goes on waiting.
    if (!IsTouchLocked() && !IsGamePaused()) {
      GetNode().SetPosition(MoveTowards(GetNode().Position(), arrivePos, speed));
      // The exact comparison works because MoveTowards stops at the target and does not pass it. A
      // way of 300 units at 1.5 a frame takes 200 frames.
      if (GetNode().Position() == arrivePos) break;
    }
    co_await NextFrame();
  }
  LockTouch();
  co_await CoAttackToGumo();
}

// The game frees his kind and the touch lock once Gumo has recovered.
Routine JokerBlimo::CoAttackToGumo() {
  PlayNarration("narr_batgumo_game2_2_04");
  Skeleton()->Play(IsLeft() ? EAnimation::LeftAttack : EAnimation::RightAttack);
  co_await Wait(HALF_ATTACK_TIME);

  // He strikes facing left when he stands to Gumo's right, so the two animations name opposite
  // sides.
  _gumoAnimation->Play(IsLeft() ? EGumoAnimation::RightHit : EGumoAnimation::LeftHit)
      .ThenLoop(IsLeft() ? EGumoAnimation::RightIdle : EGumoAnimation::LeftIdle);
  PlayNarration("narr_batgumo_game2_2_08");
  PlayEffect(Random::Pick(GUMO_HIT_EFFECTS));
  co_await Wait(HALF_ATTACK_TIME);

  _gumoBlinkEvent.Raise();
  Leave();
}

// Being hit

void JokerBlimo::OnContactEnter(Collider& other) {
  if (!IsShuriken(other)) return;
  PlayNarration("narr_batgumo_game2_2_05");
  // A reference, so the assignments below change the skeleton's colour directly.
  Color& color = Skeleton()->color;
  if (++_fallDownCnt < HITS_PER_STEP) {
    // Each hit short of a full step makes him redder: green and blue go from 1 to 0.8, then to
    // 0.6.
    color = {1, color.g - BLUSH, color.b - BLUSH, 1};
    return;
  }

  color = WHITE;
  _fallDownCnt = 0;
  _currentHitCount -= 1 / FILLAMOUNT_POWER;
  Tween(_gaugeBar).Fill(_currentHitCount, 0.2f);
  // Ends the walk or the attack before the reaction is started. Tweens run on without the routine
  // that began them, so they are killed separately.
  StopAllRoutines();
  Tweens::Kill(GetNode());
  GetNode().Get<BoxCollider>()->SetEnabled(false);
  if (_currentHitCount > 0) {
    // He may have been struck after he locked touch for his attack. That attack is now stopped and
    // won't raise the event that leads to the unlocking, so it is done here.
    UnlockTouch();
    // The side comes from the building's position, because his own x is relative to the building.
    StartRoutine(HitAction(GetNode().Parent()->X() <= DESIGN_CENTER.x));
  } else {
    LockTouch();
    GetNode().Get<GameGauge>()->GaugeDestroy(false);
    StartRoutine(&JokerBlimo::CoCompleteGame);
  }
}

Routine JokerBlimo::HitAction(bool isLeft) {
  CheerGumo(*_gumoAnimation, isLeft);
  Skeleton()->Play(isLeft ? EAnimation::RightCry : EAnimation::LeftCry);
  co_await CoReel(GetNode(), isLeft);
  co_await CoWaitTimeAndInitialize();
}

Routine JokerBlimo::CoWaitTimeAndInitialize() {
  co_await Wait(0.25f);
  BatMan_Game3::isEnemyExist.Free(BatMan_Game3::Joker);
  Leave();
}

// Frees only the building, by his name. The kind is left to the callers, because after an attack
// it has to stay taken until Gumo has recovered.
void JokerBlimo::Leave() {
  BatMan_Game3::isBuildingExist.FreeNamed(GetNode().Name());
  GetNode().SetActive(false);
  GetNode().Get<GameGauge>()->GaugeisDisable(true);
  Skeleton()->color = WHITE;
  Skeleton()->Reset();
}

Routine JokerBlimo::CoCompleteGame() {
  Skeleton()->order = DEFEAT_SORTING_ORDER;
  _completeGameEvent.Raise();
  SetGameSpeed(DEFEAT_TIME_SCALE);
  // Takes him out of the building, so the x read below can be compared with the screen's centre
  // and edges.
  GetNode().SetParent(GetNode().Parent()->Parent());

  const float x = GetNode().X();
  const bool isLeft = x < DESIGN_CENTER.x;
  const bool isNearEdge = x < EDGE_WIDTH || x > DESIGN_SIZE.x - EDGE_WIDTH;
  const float outwards = isLeft ? -FALL_DISTANCE : FALL_DISTANCE;
  // At x = 150 he is near the edge and falls 35 to the right; at 300, on the left half, he falls
  // 100 to the left.
  const Vec2 fall{isNearEdge ? EDGE_FALL_DISTANCE : outwards, 0};
  Skeleton()->Play(isLeft ? EAnimation::RightCryAndNoShadow : EAnimation::LeftCryAndNoShadow);
  Tween(this).Rotate(isLeft ? 90 : -90, FALL_TIME);
  co_await Tween(this).Jump(fall, 50, 1, FALL_TIME / 2).Relative().With(Ease::Flash);
  // A smaller bounce with half the distance, height and time of the first. Both together take
  // about 0.5 of the turn's 0.667 seconds.
  co_await Tween(this).Jump(fall / 2.0f, 25, 1, FALL_TIME / 4).Relative().With(Ease::Flash);

  _gumoAnimation->Loop(isLeft ? EGumoAnimation::RightHappy : EGumoAnimation::LeftHappy);
  // The slow motion has to end here, or the rest of the game would go on at a fifth of its speed.
  SetGameSpeed(1);
  SkeletalAnimation::Fade(Skeleton(), 0, 0.25f);
}
