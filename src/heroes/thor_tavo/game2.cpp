/*
 * Runs the hole game up to the moment the gauge is full. CoGameLoop lands Tavo, fetches the gauge
 * bar and starts CoMonsterFactory, which fills free holes at random. OnUpdate turns a tap into a
 * hammer swing and lets JudgeLevel compare the bar with the present level's goal, and the level in
 * turn sets the pace of the factory. Much of the state is static, since the occupants of the holes
 * share it, so OnStart has to reset it before anything else runs. The last level hands over to
 * BeginFinale.
 */
#include "heroes/thor_tavo/game2.h"

#include "heroes/shared/touch_rules.h"
#include "toolkit/objects/skeletal_animation.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

constexpr Reminder REMINDER{"narr_thortavo_game2_02"};

constexpr Vec2 TAVO_IDLE_POS{1028, 351};
constexpr Vec2 ADD_HAMMER_POS{75, 90};  // from the touch to Tavo, which puts his hammer on it
constexpr int LANDING_EFFECT = 1;       // Tavo's child
// The hammer's collider is on only for the second half of a swing, which lasts 0.267 seconds in
// all.
constexpr float HALF_SWING_TIME = 0.1335f;

struct LevelSetting {
  // Seconds from one new occupant to the next.
  float spawnPause;
  // How full the bar must be for the level to end.
  float fillToLeave;
};

// In the order of ELevel: a pause of 0.65 seconds up to a fifth of the gauge, 0.4 up to half, then
// 0.15 until it is full.
constexpr std::array<LevelSetting, 3> LEVELS{{{0.65f, 0.2f}, {0.4f, 0.5f}, {0.15f, 1}}};

// The finale keeps the pace of the last level.
const LevelSetting& Level() {
  const auto level = static_cast<std::size_t>(ThorTavo_Game2::_currentLevel);
  // ELevel::Final is 3 and the table ends at index 2, so the index is capped.
  return LEVELS.at(std::min(level, LEVELS.size() - 1));
}

}  // namespace

void ThorTavo_Game2::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_tavoSkeletonAnimation", _tavoSkeletonAnimation);
  fields.Required("_flytavoSkeletonAnimation", _flytavoSkeletonAnimation);
  fields.Required("_fullParticle", _fullParticle);
  fields.Required("_hammerCollider", _hammerCollider);
  fields.Required("_cloudParentTransform", _cloudParentTransform);
  fields.Required("_cloudGuide", _cloudGuide);
  fields.Required("_holeParentTransform", _holeParentTransform);
  fields.Operation("CloudTapped", &ThorTavo_Game2::CloudTapped);
}

void ThorTavo_Game2::OnStart() {
  PlayMusic("music_7");
  Initialized();
  StartRoutine(&ThorTavo_Game2::CoGameLoop);
}

// These statics outlive the game object, so a second game would otherwise begin with the holes and
// level of the first. The emptied gaugeBar also keeps JudgeLevel idle until CoGameLoop sets it.
void ThorTavo_Game2::Initialized() {
  isExist.Clear();
  isETCCharacterExist.Clear();
  _currentLevel = ELevel::Eazy;
  currentGauge = 0;
  gaugeBar = {};
}

Routine ThorTavo_Game2::CoGameLoop() {
  successParticle = Node::Instantiate("Templates/Game/SuccessParticle", GetNode())->Get<Particles>();
  failParticle = Node::Instantiate("Templates/Game/FailParticle", GetNode())->Get<Particles>();
  LockTouch();
  co_await Wait(2);

  PlayEffect("eff_game2_landing");
  PlayNarration("narr_thortavo_game2_01");
  REMINDER.Start(_soundController);
  Tween(Tavo()).MoveY(TAVO_IDLE_POS.y, 1).With(Ease::OutBounce);
  co_await Wait(0.35f);
  Tween(this).ShakePosition({.strength = {30, 40}}, 1);
  // Together with the 0.35 above, this fills the second that the fall takes, so the landing effect
  // shows once he is down.
  co_await Wait(0.65f);

  const Ref<Node> landing = Tavo().Child(LANDING_EFFECT);
  landing->SetActive(true);
  SkeletalAnimation::Fade(landing->Get<SkeletonAnimation>(), 0, 1.25f);
  Tween(landing).PunchScale({.offset = {0.5f, 0.5f}, .vibrato = 0}, 1.25f);
  co_await Wait(1);
  _tavoSkeletonAnimation->Loop(ETavoOneStepAnimation::Idle);
  co_await Wait(0.25f);

  gaugeBar = GetNode().Get<GameGauge>()->MakeAndInGaugeImageReturn();
  landing->SetActive(false);
  UnlockTouch();
  StartRoutine(&ThorTavo_Game2::CoMonsterFactory);
}

void ThorTavo_Game2::OnUpdate() {
  if (TouchBegan()) {
    ShowTapParticle();
    if (_currentLevel != ELevel::Final && IsInStrikeArea(TouchPoint())) CollectAreaTap();
  } else if (Input::PointerWentDown()) {
    return;
  }
  JudgeLevel();
}

// By what the gauge shows, so a level comes a moment after the hit that earned it.
void ThorTavo_Game2::JudgeLevel() {
  if (!gaugeBar || _currentLevel == ELevel::Final || gaugeBar->FillAmount() < Level().fillToLeave) return;
  // Rises by one level per frame at most. If the bar jumped from 0.1 to 0.6, Normal would come in
  // this frame and Hard in the next.
  _currentLevel = static_cast<ELevel>(static_cast<int>(_currentLevel) + 1);
  if (_currentLevel == ELevel::Final) BeginFinale();
}

// The strike

void ThorTavo_Game2::CollectAreaTap() {
  REMINDER.Restart(_soundController);
  StartRoutine(&ThorTavo_Game2::CoHammerShot);
}

Routine ThorTavo_Game2::CoHammerShot() {
  PlayEffect("eff_game2_electronic");
  // Keeps a second tap from starting another swing, which would move Tavo and switch the collider
  // during this one.
  LockTouch();
  // A tap at (400, 200) puts Tavo at (475, 290).
  Tavo().SetPosition(TouchPoint() + ADD_HAMMER_POS);
  _tavoSkeletonAnimation->Play(ETavoOneStepAnimation::Swing);
  co_await Wait(HALF_SWING_TIME);

  _hammerCollider->SetActive(true);
  co_await Wait(HALF_SWING_TIME);

  _tavoSkeletonAnimation->Loop(ETavoOneStepAnimation::Idle);
  Tavo().SetPosition(TAVO_IDLE_POS);
  _hammerCollider->SetActive(false);
  if (_currentLevel != ELevel::Final) UnlockTouch();  // the finale has begun meanwhile, and the lock is its own
}

// The holes

Routine ThorTavo_Game2::CoMonsterFactory() {
  for (;;) {
    const int hole = Random::Range(0, HOLE_COUNT);
    // Kept from before Take, because the pause below depends on whether this round filled a hole.
    const bool isFree = !isExist[hole];
    if (isFree) {
      MakeOccupant(_holeParentTransform->Child(hole))->SetName(isExist.NameOf(hole));
      isExist.Take(hole);
    }
    // Runs in every round, so the loop still yields when all holes are taken. A draw that hits a
    // taken hole is repeated in the next frame, without the spawn pause.
    co_await NextFrame();
    if (isFree) co_await Wait(Level().spawnPause);
  }
}

// Also used by the finale, which neither names its occupants nor marks their holes as taken.
Ref<Node> ThorTavo_Game2::MakeOccupant(Ref<Node> hole) {
  return Node::Instantiate("Templates/Game/ThorHoleMonster", hole);
}
