/*
 * Runs the chase by moving the map and not the car's group. Each frame one routine turns time and
 * speed into a distance, which moves the map and the progress icon and also tells MakeObject how
 * far ahead to place the next object. OnUpdate watches the map's position to raise the speed,
 * clear the road and start the ending. Crashes and boosts arrive as events and change the same
 * speed and pause state.
 */
#include "heroes/bat_gumo/game2.h"

#include "heroes/bat_gumo/braking.h"
#include "heroes/bat_gumo/car.h"
#include "heroes/bat_gumo/joker_blimo.h"
#include "heroes/shared/props.h"
#include "toolkit/objects/skeletal_animation.h"

namespace {

constexpr int CARSKELETON_CHILD_NUM = 1;
constexpr Vec2 CAR_GROUP_START{-600, 50};

// At speed 1 the run makes -1000 a second, which moves the map by -250 and the icon by +5.35.
constexpr float MAP_MOVE_POWER = -1000;      // the run's distance a second, at speed 1
constexpr float MAP_SHARE = 0.25f;           // of that distance, by which the map moves
constexpr float ICON_MOVE_POWER = 0.00535f;  // and the progress icon

constexpr float MAKE_OBJECT_DELAY = 0.85f;
constexpr float LOOK_AHEAD = 0.65f * DESIGN_SIZE.x;  // from the map's origin to the first object
constexpr float OBJECT_SHARE = 0.85f;                // of the run's distance, by which objects lie further on
constexpr float OBSTACLE_HEIGHT = -150;
constexpr float BOOST_ITEM_HEIGHT = 200;
constexpr int BOOST_ITEM_CREATE_CYCLE = 5;

constexpr float BOOST_SPEED = 1.5f;
constexpr float BOOST_TIME = 4;
constexpr float CRASH_PAUSE = 1.75f;

struct SpeedStep {
  float mapX;
  float speed;
};
// The entry at index 0 ends step One: once the map is at -7000 or beyond, the speed becomes 1.2.
// Step Three has no entry, so JudgeSpeedStep must return before it looks one up.
constexpr std::array<SpeedStep, 2> NEXT_STEPS{{{-7000, 1.2f}, {-14000, 1.5f}}};  // by the step that they end

}  // namespace

void BatMan_Game2::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_carParentObject", _carParentObject);
  fields.Required("_backGroundTransform", _backGroundTransform);
  fields.Required("_carIcon", _carIcon);
  fields.Required("_obstacleTransform", _obstacleTransform);
  fields.Required("_jokerSkeletonAnimation", _jokerSkeletonAnimation);
  fields.Required("_gameGauges", _gameGauges);
  fields.Required("_jokerCatchGame", _jokerCatchGame);
  fields.Required("_boostItemEvent", _boostItemEvent);
  fields.Operation("ObstacleAction", &BatMan_Game2::ObstacleAction);
  fields.Operation("BoostItemAction", &BatMan_Game2::BoostItemAction);
}

Ref<Node> BatMan_Game2::Car() const { return _carParentObject->Child(CARSKELETON_CHILD_NUM); }

void BatMan_Game2::OnStart() {
  PlayMusic("music_6");
  StartRoutine(&BatMan_Game2::CoGameLoop);
}

Routine BatMan_Game2::CoGameLoop() {
  co_await Wait(1.5f);
  PlayNarration("narr_batgumo_game2_1_01");
  // The sticker game has driven this car off the screen, so its place and scale are set again
  // before the group is shown.
  Car()->SetPosition(BatManCar::FIRST_CAR_POS);
  Car()->SetScale(BatManCar::CARSKELETON_SCALE);
  _carParentObject->SetPosition(CAR_GROUP_START);
  Tween(_carParentObject).MoveX(DESIGN_CENTER.x, 1).Relative();
  _carParentObject->SetActive(true);
  PlayEffect("eff_game2_carstart");
  co_await Wait(1);

  UnlockTouch();
  StartRoutine(&BatMan_Game2::CoMoveMap);
  // The call comes before the wait, so the first object is made at once. The handle is kept
  // because a crash pauses the sequence and ClearRoad ends it.
  _makeObjSequence = Sequence(this).Call([this] { MakeObject(); }).Wait(MAKE_OBJECT_DELAY).Loops(FOREVER);
}

// The road

Routine BatMan_Game2::CoMoveMap() {
  for (;;) {
    // Waiting comes first, so a stopped road still gives up each frame instead of looping without
    // end.
    co_await NextFrame();
    if (_isRoadStopped) continue;
    const float distance = Time::Delta() * MAP_MOVE_POWER * _currentSpeed;
    _moveDistance += distance;
    _backGroundTransform->Translate({distance * MAP_SHARE, 0});
    // The distance is negative, and the minus sign sends the icon the opposite way to the map.
    _carIcon->Translate({-distance * ICON_MOVE_POWER, 0});
  }
}

void BatMan_Game2::MakeObject() {
  // Counting up before the test makes the fifth, tenth and so on a boost, with four obstacles
  // before each.
  const bool isItem = ++_madeCount % BOOST_ITEM_CREATE_CYCLE == 0;
  const Ref<Node> object = isItem ? MakeProp("BoostItem", _backGroundTransform)
                                  : Random::Pick(_obstacleTransform->Children())->Clone(_backGroundTransform);
  // The run's distance is negative, so subtracting it puts later objects further right in the
  // map's space. At speed 1 the run makes about 850 between two objects, which puts them about 722
  // apart; a higher speed widens the gap.
  object->SetPosition({LOOK_AHEAD - OBJECT_SHARE * _moveDistance, isItem ? BOOST_ITEM_HEIGHT : OBSTACLE_HEIGHT});
  object->SetActive(true);
}

void BatMan_Game2::OnUpdate() {
  MiniGame::OnUpdate();
  JudgeSpeedStep();
  const float mapX = _backGroundTransform->X();
  // The ending waits until the map is LOOK_AHEAD beyond the point where the road is cleared. The
  // flag is needed because this stays true on later frames.
  if (mapX + LOOK_AHEAD <= -MAP_WIDTH && !_isCompleteGame) {
    _isCompleteGame = true;
    StartRoutine(&BatMan_Game2::CoCompleteGame);
  } else if (mapX <= -MAP_WIDTH && !IsTouchLocked()) {
    ClearRoad();
  }
}

void BatMan_Game2::JudgeSpeedStep() {
  if (_currentStep == EStep::Three) return;
  const int step = static_cast<int>(_currentStep);
  if (_backGroundTransform->X() > NEXT_STEPS.at(step).mapX) return;
  _currentSpeed = NEXT_STEPS.at(step).speed;
  _currentStep = static_cast<EStep>(step + 1);
}

// What is left on the road fades, and no longer counts.
void BatMan_Game2::ClearRoad() {
  LockTouch();
  _makeObjSequence.Kill();
  for (const Ref<Node>& object : _backGroundTransform->Children()) {
    // Children with neither tag belong to the map itself and stay.
    if (!object->HasTag(ETag::Obstacle) && !object->HasTag(ETag::BoostItem)) continue;
    object->SetTag(ETag::Untagged);
    SkeletalAnimation::Fade(object->Get<SkeletonAnimation>(), 0, 0.5f);
  }
}

Routine BatMan_Game2::CoObstacleAction() {
  LockTouch();
  _isRoadStopped = true;
  // The time scale keeps the place in the sequence: a crash 0.5 seconds into the delay leaves 0.35
  // to wait afterwards.
  _makeObjSequence.SetTimeScale(0);
  co_await Wait(CRASH_PAUSE);
  UnlockTouch();
  _isRoadStopped = false;
  _makeObjSequence.SetTimeScale(1);
}

Routine BatMan_Game2::CoBoostItemAction() {
  const float speedBefore = _currentSpeed;
  _currentSpeed *= BOOST_SPEED;
  co_await Wait(BOOST_TIME);
  _boostItemEvent.Raise();
  StopEffect("eff_game2_power");
  _currentSpeed = speedBefore;
}

// The end

Routine BatMan_Game2::CoCompleteGame() {
  const Ref<Node> car = Car();
  const Ref<SkeletonAnimation> carSkeleton = car->Get<SkeletonAnimation>();
  for (const Ref<Node>& gauge : _gameGauges) Tween(gauge).Fade(0, 0.5f);
  PlayEffect("eff_game2_brake");
  // The road must stand still from here, as the rest of the scene plays out in front of it.
  StopRoutine(&BatMan_Game2::CoMoveMap);
  RearUp(_carParentObject);
  co_await Wait(0.5f);

  carSkeleton->Reset();
  DropBack(_carParentObject);
  co_await Wait(1.15f);

  _jokerSkeletonAnimation->Loop(JokerBlimo::EAnimation::LeftIdle);
  PlayEffect("eff_game2_blimorun");
  co_await Wait(1);
  _jokerSkeletonAnimation->Loop(JokerBlimo::EAnimation::RightMove);
  Tween(_jokerSkeletonAnimation).MoveX(500, 1).Relative();
  co_await Wait(1.5f);

  // The car is drawn narrow and tall while its group tilts, then low and wide as it shoots off.
  Tween(car).Scale({0.765f, 0.9775f}, 0.1f);
  Tween(_carParentObject).Rotate(10, 0.25f).With(Ease::OutBack);
  co_await Wait(0.5f);

  PlayEffect("eff_game2_carstart_end");
  carSkeleton->Loop(BatManCar::EGumoCarAnimation::Run);
  Tween(_carParentObject).Rotate(0, 0.15f).With(Ease::OutBack);
  Tween(car).Scale({0.9775f, 0.7225f}, 0.1f);
  Tween(car).MoveX(DESIGN_SIZE.x, 0.8f).Relative().With(Ease::OutQuart);
  co_await Wait(0.8f);

  // The move lasts exactly as long as the wait, so a tween could still be alive. It is ended
  // before the car is hidden and the next game begins.
  Tweens::Kill(car);
  _carParentObject->SetActive(false);
  HandOver(_jokerCatchGame);
}
