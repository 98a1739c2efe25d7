/*
 * Runs the climb up the tower and then hands over to the goblin's game. After the intro, CoUpStair
 * scrolls the first stretch with a tween and then sets up the looping background, while
 * CoMakeEnemy brings out bullies and CoMoveGauge turns time into gauge, difficulty and finally the
 * ending. OnUpdate watches the character: a crash halts the tower for a while, and enough dodges
 * quicken it. The spawner waits on its own clock, so the seconds spent paused or sped up are
 * counted in shared fields and used to correct its waits; without that, bullies would drift out of
 * step with the tower.
 */
#include "heroes/spider_wenzi/game2.h"

#include "heroes/shared/game_speed.h"
#include "heroes/shared/props.h"
#include "heroes/spider_wenzi/bully.h"
#include "toolkit/objects/skeletal_animation.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

constexpr Reminder REMINDER{"narr_spiderwenzi_game2_1_02"};

constexpr float BACKGROUND_LOOPTIME = 2.75f;  // for one piece of the tower
constexpr int ENEMY_PARENT_TRANSFORM = 3;     // the child of a piece that holds its bullies

// The windows of one piece, left and right on each floor. Both pieces together have WINDOW_SIZE.
constexpr std::array<Vec2, 6> ENEMY_CREATE_POSITIONS{
    {{-211, -248}, {211, -248}, {-211, -6}, {211, -6}, {-211, 235}, {211, 235}}};
constexpr int WINDOWS_PER_PIECE = ENEMY_CREATE_POSITIONS.size();
constexpr int WINDOW_SIZE = 2 * WINDOWS_PER_PIECE;

constexpr float GAUGE_FILL_POWER = 0.025f;
constexpr float NORMAL_FILL = 0.25f, NORMAL_TIMESCALE = 1.1f;
constexpr float HARD_FILL = 0.55f, HARD_TIMESCALE = 1.2f;
constexpr float ROOF_FILL = 0.9f;

constexpr int SPEED_UP_PASS_ENEMY_COUNT = 3;
constexpr float CRASH_PAUSE = 2;
constexpr float STEER_TIME = 0.2f;
constexpr float COLUMN_TOLERANCE = 1;
constexpr float HOP_POWER = 100;
constexpr Punch HOP_PUNCH{.offset = {0.25f, 0.25f}, .vibrato = 0, .elasticity = 0};

constexpr float INTRO_STROLL = 100;
constexpr float ROOF_Y = DESIGN_SIZE.y - 250;

// The list is returned by value, so a caller may destroy bullies while it walks through them.
std::vector<Ref<Node>> BulliesOf(const Ref<Node>& piece) { return piece->Child(ENEMY_PARENT_TRANSFORM)->Children(); }

}  // namespace

void SpiderWenzi_Game2::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_backGroundTransform", _backGroundTransform);
  fields.Required("_loopBack", _loopBack);
  fields.Required("_wenziSkeletonAnimation", _wenziSkeletonAnimation);
  fields.Required("_enemyObjectPooling", _enemyObjectPooling);
  fields.Required("_introEnemy", _introEnemy);
  fields.Required("_goblinCatchGame", _goblinCatchGame);
  fields.Operation("Tap_MoveWenziTotheLeft", &SpiderWenzi_Game2::Tap_MoveWenziTotheLeft);
  fields.Operation("Tap_MoveWenziTotheRight", &SpiderWenzi_Game2::Tap_MoveWenziTotheRight);
  fields.Operation("Flick_MoveWenziTotheLeft", &SpiderWenzi_Game2::Flick_MoveWenziTotheLeft);
  fields.Operation("Flick_MoveWenziTotheRight", &SpiderWenzi_Game2::Flick_MoveWenziTotheRight);
}

void SpiderWenzi_Game2::OnStart() {
  PlayMusic("music_1");
  StartRoutine(&SpiderWenzi_Game2::CoGameLoop);
}

void SpiderWenzi_Game2::OnUpdate() {
  // Leaving early also skips the checks below for this frame. A crash is not lost by it, because
  // its flag stays up until it is cleared here.
  if (Ui::IsPointerOverControl() || (Input::PointerWentDown() && IsTouchLocked())) return;
  MiniGame::OnUpdate();
  // Null until CoIntro has fetched it.
  if (!gotoBuildingCharacter) return;

  if (gotoBuildingCharacter->IsEnemyCrashed()) {
    gotoBuildingCharacter->SetIsEnemyCrashed(false);
    StartRoutine(&SpiderWenzi_Game2::CoPauseAndRestart);
    SetPace(DEFAULT_TIMESCALE);
  }
  // The count can stay at three for many frames; the test of the pace makes the speed-up start
  // just once. A crash puts the pace back, which allows another.
  if (gotoBuildingCharacter->EnemyPassCount() == SPEED_UP_PASS_ENEMY_COUNT && _currentTimeScale != SPEED_UP_TIMESCALE) {
    PlayEffect("eff_game2_1_speedup");
    _wenziSkeletonAnimation->Loop(EWenziAnimation::FastMove);
    StartRoutine(&SpiderWenzi_Game2::CoSpeedUpTime);
    SetPace(SPEED_UP_TIMESCALE);
  }
}

// From the street to the roof

Routine SpiderWenzi_Game2::CoGameLoop() {
  if (_currentGameKind == EGameKind::GoToBuildingGame) {
    co_await CoIntro();
  } else {
    HandOver(_goblinCatchGame);
  }
}

Routine SpiderWenzi_Game2::CoIntro() {
  co_await Wait(1);
  PlayEffect("narr_spiderwenzi_game2_1_01");
  PlayEffect("narr_captainsurri_game1_04");
  REMINDER.Start(_soundController);
  gotoBuildingCharacter = Wenzi().Get<GotoBuildingCharacter>();
  _gaugeBar = GetNode().Get<GameGauge>()->MakeAndInGaugeImageReturn();
  co_await Tween(_introEnemy).MoveX(-INTRO_STROLL, 1).Relative();

  _introEnemy->Loop(Bully::EAnimation::Laugh);
  co_await Wait(1);
  Tween(_introEnemy).MoveX(INTRO_STROLL, 1).Relative();
  co_await Wait(0.5f);

  LockTouch();
  Wenzi().SetActive(true);
  StartRoutine(&SpiderWenzi_Game2::CoUpStair);
}

Routine SpiderWenzi_Game2::CoUpStair() {
  co_await Until([] { return !IsTouchLocked(); });
  _backGroundTween = Tween(_backGroundTransform).MoveY(-DESIGN_SIZE.y, BACKGROUND_LOOPTIME).Relative();
  StartRoutine(&SpiderWenzi_Game2::CoMakeEnemy);
  StartRoutine(&SpiderWenzi_Game2::CoMoveGauge);
  co_await Wait(BACKGROUND_LOOPTIME);
  // The paused seconds still cover this whole stretch: the spawner clears them with each bully,
  // and its first wait is 8 / 6 * 2.75, about 3.67 seconds, which is longer than the 2.75 here.
  co_await CoMakeUpForPause();

  _backGroundLoopImageAction = _backGroundTransform->Add<LoopImageAction>();
  _backGroundLoopImageAction->CreateLoopImage(LoopImageAction::EType::UpToDownMove, BACKGROUND_LOOPTIME, _loopBack,
                                              DESIGN_CENTER);
  _backGroundLoopImageAction->SetAddChangedYPos(DESIGN_SIZE.y);
  _backGroundLoopImageAction->StartAction();
}

Routine SpiderWenzi_Game2::CoMoveGauge() {
  for (;;) {
    if (!_isGamePause) _gaugeBar->SetFillAmount(Progress() + Time::Delta() * GAUGE_FILL_POWER);
    // The level is tested along with the gauge, so each game speed is set once, on the frame that
    // crosses its mark, and Hard can only follow Normal.
    if (Progress() >= NORMAL_FILL && _currentGameLevel == EGameLevel::Eazy) {
      SetGameSpeed(NORMAL_TIMESCALE);
      _currentGameLevel = EGameLevel::Normal;
    } else if (Progress() >= HARD_FILL && _currentGameLevel == EGameLevel::Normal) {
      SetGameSpeed(HARD_TIMESCALE);
      _currentGameLevel = EGameLevel::Hard;
    } else if (Progress() >= ROOF_FILL) {
      SetGameSpeed(1);
      StartRoutine(&SpiderWenzi_Game2::CoCompleteGame);
      co_return;
    }
    co_await NextFrame();
  }
}

Routine SpiderWenzi_Game2::CoCompleteGame() {
  _wenziSkeletonAnimation->Loop(EWenziAnimation::SlowMove);
  _wenziSkeletonAnimation->timeScale = 1.5f;
  _soundController->StopAllEffectLoopWithInterval();
  LockTouch();
  // Only the spawner stops here. CoEnemyAdmin has to run on, because it sets the _isLoopEnd that
  // is awaited below.
  StopRoutine(&SpiderWenzi_Game2::CoMakeEnemy);
  GetNode().Get<GameGauge>()->GaugeDestroy(true);
  _backGroundLoopImageAction->LoopStop();
  for (const Ref<Node>& piece : _loopBack) {
    for (const Ref<Node>& bully : BulliesOf(piece)) {
      Bully::Disarm(*bully);
      SkeletalAnimation::Fade(Bully::Figure(*bully), 0, 0.25f);
    }
  }
  co_await Until([this] { return _isLoopEnd; });

  StopRoutine(&SpiderWenzi_Game2::CoEnemyAdmin);
  co_await Tween(_backGroundTransform).MoveY(-DESIGN_SIZE.y, BACKGROUND_LOOPTIME).Relative();
  co_await CoLeapOffRoof();

  _currentGameKind = EGameKind::GreenGoblinCatch;
  StartRoutine(&SpiderWenzi_Game2::CoGameLoop);
}

Routine SpiderWenzi_Game2::CoLeapOffRoof() {
  PlayEffect("eff_game2_1_shock");
  _wenziSkeletonAnimation->Play(EWenziAnimation::Surprise).ThenLoop(EWenziAnimation::SlowMove);
  co_await Wait(1);

  _wenziSkeletonAnimation->timeScale = 2;
  co_await Tween(Wenzi()).MoveY(ROOF_Y, 1.5f);

  _wenziSkeletonAnimation->Reset();
  Tween(Wenzi()).Scale(0.85f, 0.5f);
  co_await Tween(Wenzi()).MoveY(-50, 0.5f).Relative().With(Ease::InBack);

  PlayEffect("eff_game2_1_jumpfly");
  Tween(Wenzi()).Scale(1.2f, 0.75f).With(Ease::OutBack);
  Tween(Wenzi()).MoveY(500, 1.5f).Relative().With(Ease::OutBack);
  // Shorter than the 1.5 seconds of her leap, so the goblin's game takes over before that tween is
  // done.
  co_await Wait(0.85f);
}

// Bullies

// Its waits keep step with the tower, so that each bully comes out near the top of the screen.
Routine SpiderWenzi_Game2::CoMakeEnemy() {
  StartRoutine(&SpiderWenzi_Game2::CoEnemyAdmin);
  for (int num = 0;;) {
    _isWaitForPauseTime = 0;
    MakeEnemy(num);
    const int windows = static_cast<int>(_currentGameLevel);
    // The steps of 8, 6 and 4 are even, so num stays on a left window. At Eazy it runs 0, 8, 4 and
    // back to 0; at Hard 0, 4, 8.
    num = (num + windows) % WINDOW_SIZE;

    const float slowness = 1 / _currentTimeScale;
    // A speed-up in the middle of the last wait put the tower ahead of the spawner. If it came 1
    // second before the end, at pace 1.35, the tower gained 0.35 seconds of normal travel, which
    // takes 0.26 at the new pace: 1 * (1 - 1 / 1.35). The next wait is cut by that much.
    const float saved = std::exchange(_speedUpTime, 0) * (1 - slowness);
    // At Eazy this is 3.67 seconds at normal pace, and 2.72 at 1.35.
    co_await Wait(slowness * static_cast<float>(windows) / WINDOWS_PER_PIECE * BACKGROUND_LOOPTIME - saved);
    StopRoutine(&SpiderWenzi_Game2::CoSpeedUpTime);
    co_await CoMakeUpForPause();
  }
}

// `num` is a floor's left window.
void SpiderWenzi_Game2::MakeEnemy(int num) {
  const Ref<Node> piece = _loopBack.at(num / WINDOWS_PER_PIECE);
  const Ref<Node> bully = _enemyObjectPooling->GetObject(piece->Child(ENEMY_PARENT_TRANSFORM));
  bully->SetScale(1);
  // For num 8 the piece is 8 / 6 = 1 and the window 8 % 6 = 2, the left one on the middle floor;
  // the random 0 or 1 chooses between it and its right neighbour.
  bully->SetPosition(ENEMY_CREATE_POSITIONS.at(num % WINDOWS_PER_PIECE + Random::Range(0, 2)));
  Log::Info("tempEnemy localPosition === {}", bully->Y());

  if (Random::Range(0, 2) == 1) {
    PlayEffect("eff_game2_1_bully", 1);
  } else {
    After(this, 0.5f, [this] { SoundInterval(); });
    PlayOnce(bully->Child(Bully::WINDOW_BREAK_ANIMATION_CHILD_NUM));
  }
}

void SpiderWenzi_Game2::SoundInterval() {
  PlayEffect("eff_game2_1_glass");
  PlayEffect("eff_game2_1_bully", 1);
}

Routine SpiderWenzi_Game2::CoEnemyAdmin() {
  for (;;) {
    // Cleared and set again without a wait in between, so other routines see only the finished
    // answer for the frame.
    _isLoopEnd = false;
    for (const Ref<Node>& piece : _loopBack) {
      if (piece->Y() > DESIGN_CENTER.y) continue;
      _isLoopEnd = true;
      for (const Ref<Node>& bully : BulliesOf(piece)) {
        // Passed bullies are removed only once their piece has come down to the centre or below.
        if (bully->NameContains(Bully::PASSED_NAME)) bully->Destroy();
      }
    }
    co_await NextFrame();
  }
}

// Pace and pauses. The first bully may be met before the loop has been made.

void SpiderWenzi_Game2::SetPace(float pace) {
  // The spawner reads this when it works out its next wait. A wait already running keeps its
  // length, which is why CoSpeedUpTime counts the rest of it.
  _currentTimeScale = pace;
  if (_backGroundLoopImageAction) _backGroundLoopImageAction->SetLoopSpeed(pace);
}

Routine SpiderWenzi_Game2::CoSpeedUpTime() {
  for (;;) {
    co_await NextFrame();
    _speedUpTime += Time::Delta();
  }
}

Routine SpiderWenzi_Game2::CoPauseAndRestart() {
  StartRoutine(&SpiderWenzi_Game2::CoWaitForPauseTime);
  _isGamePause = true;
  // A crash can come during the first descent or during the loop, so both movers are halted.
  if (_backGroundLoopImageAction) _backGroundLoopImageAction->LoopPause();
  _backGroundTween.Pause();
  co_await Wait(CRASH_PAUSE);

  StopRoutine(&SpiderWenzi_Game2::CoWaitForPauseTime);
  if (_backGroundLoopImageAction) _backGroundLoopImageAction->LoopReStart();
  _backGroundTween.Play();
  _isGamePause = false;
  UnlockTouch();
}

Routine SpiderWenzi_Game2::CoWaitForPauseTime() {
  for (;;) {
    co_await NextFrame();
    _isWaitForPauseTime += Time::Delta();
  }
}

// Lengthens a wait by the time for which the tower stood still during it.
Routine SpiderWenzi_Game2::CoMakeUpForPause() {
  // If a 2 second pause begins 0.5 seconds before the caller's wait ends, the loop sits out the
  // remaining 1.5. By then the count is 2, and the last line waits the missing 0.5, so the caller
  // is late by the full 2 seconds.
  float waited = 0;
  while (_isGamePause) {
    co_await NextFrame();
    waited += Time::Delta();
  }
  if (_isWaitForPauseTime > waited) co_await Wait(_isWaitForPauseTime - waited);
}

// Steering

void SpiderWenzi_Game2::Tap_MoveWenziTotheLeft() {
  Log::Info("x === {}", Wenzi().X());
  if (AnswerSteering(__func__, WENZI_RIGHT_XPOS)) HopTo(WENZI_LEFT_XPOS);
}

void SpiderWenzi_Game2::Tap_MoveWenziTotheRight() {
  if (AnswerSteering(__func__, WENZI_LEFT_XPOS)) HopTo(WENZI_RIGHT_XPOS);
}

void SpiderWenzi_Game2::Flick_MoveWenziTotheLeft() {
  if (AnswerSteering(__func__, WENZI_RIGHT_XPOS)) Tween(Wenzi()).MoveX(WENZI_LEFT_XPOS, STEER_TIME);
}

void SpiderWenzi_Game2::Flick_MoveWenziTotheRight() {
  if (AnswerSteering(__func__, WENZI_LEFT_XPOS)) Tween(Wenzi()).MoveX(WENZI_RIGHT_XPOS, STEER_TIME);
}

// What every steering gesture does. True if she is in `column`, and so can leave it.
bool SpiderWenzi_Game2::AnswerSteering(std::string_view operation, float column) {
  if (IsTouchLocked()) return false;  // a flick that began before the lock may end under it
  PlayEffect("eff_jump");
  REMINDER.Postpone(_soundController);
  Log::Info("{}", operation);
  StartRoutine(&SpiderWenzi_Game2::CoColliderVisible);
  // In the middle of a move she is in neither column: at 650 she is far from both 442 and 863, so
  // the new move is refused. The sound and the hiding of her child 0 happen all the same.
  return std::abs(Wenzi().X() - column) <= COLUMN_TOLERANCE;
}

void SpiderWenzi_Game2::HopTo(float column) {
  // The jump ends at her own height, so only her column changes.
  Tween(Wenzi()).Jump({column, Wenzi().Y()}, HOP_POWER, 1, STEER_TIME);
  Tween(Wenzi()).PunchScale(HOP_PUNCH, STEER_TIME);
}

Routine SpiderWenzi_Game2::CoColliderVisible() {
  Wenzi().Child(0)->SetActive(false);
  // As long as a move takes, so the child comes back when she arrives.
  co_await Wait(STEER_TIME);
  Wenzi().Child(0)->SetActive(true);
}
