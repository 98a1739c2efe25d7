/*
 * Runs the pushing bouts and the moves between them. CoNextStep prepares a gauge and the fill
 * rate, the tap and push handlers answer with sounds and clips, and OnContestWon either ends the
 * bout, which leads back to CoNextStep, or begins the beam phase. MoveForward and MoveBack share
 * _currentLocationStep, which decides whether the pair moves or the scenery moves behind them.
 */
#include "heroes/super_nuvaki/game2.h"

namespace {

struct BoutSetting {
  const char* gaugeImage;
  std::string_view narration;
  float approach;  // the enemy has lost a shell, and closes the gap
  float approachTime;
};

// One row for each bout. The first has no approach or narration, and CoNextStep skips both there.
constexpr std::array<BoutSetting, SuperNuvaki_Game2::LAST_BOUT> BOUTS{{
    {"2_h_", "", 0, 0},
    {"2_i_", "narr_supernuvaki_game2_06", 45, 0.25f},
    {"2_j_", "narr_supernuvaki_game2_07", 85, 0.4f},
}};

constexpr Vec2 GAUGE_POSITION{656, DESIGN_SIZE.y - 85};
constexpr float FILL_RATE = 0.1f;  // a second, for each point of strength
constexpr float FILL_TO_WIN = 0.99f;
constexpr int TAPS_PER_CHEER = 3;

constexpr float ENEMY_START_X = 955;
constexpr float POWER = 75;
constexpr float LIMIT_DISTANCE = 170;
constexpr float MIDDLE_X = DESIGN_CENTER.x - 120;
constexpr float SCALE_POWER = 0.0005f;  // a frame
constexpr float NEAREST_EARTH = 1.4f;
constexpr float FARTHEST_EARTH = 0.65f;

}  // namespace

void SuperNuvaki_Game2::Describe(Fields& fields) {
  PushContest::Describe(fields);
  fields.Required("_backGround", _backGround);
  fields.Required("_superNuvakiCharacter", _superNuvakiCharacter);
  fields.Required("_enemyCharacter", _enemyCharacter);
  fields.Required("_earth", _earth);
  fields.Required("_newStars", _newStars);
  fields.Required("_laiserGuide", _laiserGuide);
  fields.Required("_touchCollider", _touchCollider);
  fields.Operation("LaiserVisible", &SuperNuvaki_Game2::LaiserVisible);
}

void SuperNuvaki_Game2::OnStart() {
  LockTouch();
  StartRoutine(&SuperNuvaki_Game2::CoEnemyAction);
  StartRoutine(&SuperNuvaki_Game2::CoNextStep);
  PlayMusic("music_2");
}

Routine SuperNuvaki_Game2::CoEnemyAction() {
  co_await Wait(2);
  Tween(Enemy()).MoveX(ENEMY_START_X, 1.5f).With(Ease::InQuad);
}

// The bouts

Routine SuperNuvaki_Game2::CoNextStep() {
  if (_currentGameStep == 0) {
    co_await Wait(1.5f);
    PlayNarration("narr_supernuvaki_game2_01");
    co_await Wait(1);
    PlayEffect("eff_game1_cloak");
    co_await Wait(1.5f);
    PlayEffect("eff_game2_collision");
    PlayEffect("narr_supernuvaki_game2_05");
  }

  // The row is picked by the old value, and the step is raised before it is used again. at()
  // throws past the last row, which OnContestWon prevents by going to the beam phase.
  const BoutSetting& bout = BOUTS.at(_currentGameStep++);
  _gauge = GetNode().Add<GameGauge>();
  _gauge->CreateGameGauge(GameGauge::EType::Horizontal, bout.gaugeImage, GAUGE_POSITION);
  // For bouts 1, 2 and 3 Strength gives 3.25, 2.5 and 1.75, so the gauge fills at 0.325, 0.25 and
  // 0.175 a second and each bout takes longer to win.
  PrepareContest(_gauge->MakeAndInGaugeImageReturn(), FILL_RATE * Strength(), FILL_TO_WIN);
  _enemyCharacter->Loop(EnemyClip(Bout(), EEnemyAnimation::Advance));

  if (Bout() > 1) {
    PlayNarration(bout.narration);
    Tween(Enemy()).MoveX(-bout.approach, bout.approachTime).Relative();
    // The extra tenth of a second lets the approach finish before the contest is judged.
    co_await Wait(bout.approachTime + 0.1f);
  }
  Judge();
  UnlockTouch();
}

// The hero's strength against this bout's enemy.
float SuperNuvaki_Game2::Strength() const { return 4 - 0.75f * static_cast<float>(Bout()); }

void SuperNuvaki_Game2::OnTap() {
  PlayEffect("eff_success");
  if (++_successTapCnt % TAPS_PER_CHEER != 0) return;
  PlayEffect("narr_supernuvaki_game2_02~04", 1);
  PlayEffect("eff_game2_fragment");
}

void SuperNuvaki_Game2::OnTapExpired() {
  if (++_failTapCnt % TAPS_PER_CHEER == 0) PlayEffect("narr_supernuvaki_game2_08~10", 1);
}

void SuperNuvaki_Game2::OnPushBegan() {
  SkeletalAnimation::SetToSetupPoseAndAnimation(_superNuvakiCharacter, EHeroAnimation::Push, 2);
  _enemyCharacter->Loop(EnemyClip(Bout(), EEnemyAnimation::Yield));
}

// He cries out each time that he is pushed back, but never over his last cry.
void SuperNuvaki_Game2::OnBackBegan() {
  PlayLine("eff_nuvaki_painful01~02");
  SkeletalAnimation::SetToSetupPoseAndAnimation(_superNuvakiCharacter, EHeroAnimation::Pushed, 3);
  _enemyCharacter->Loop(EnemyClip(Bout(), EEnemyAnimation::Advance));
}

// In the middle the hero and the enemy move. Once he is 170 to the right of MIDDLE_X they stand
// still, and the scenery slides left while the earth shrinks to about 0.65. Coming from the left,
// the scenery is first brought back until the earth's scale is at most 1, and only then do the two
// move.
void SuperNuvaki_Game2::MoveForward() {
  const float strength = Strength();
  const float earthScale = _earth->Scale().x;
  if (_currentLocationStep == ELocationStep::Middle) {
    MovePair(POWER * strength);
    if (Hero().X() >= MIDDLE_X + LIMIT_DISTANCE) _currentLocationStep = ELocationStep::Right;
  } else if (_currentLocationStep == ELocationStep::Right) {
    if (earthScale > FARTHEST_EARTH) MoveScenery(-SCALE_POWER * 0.5f * strength, -POWER * strength);
  } else if (earthScale > 1) {
    MoveScenery(-SCALE_POWER * 1.5f * strength, -POWER * 1.5f * strength);
  } else {
    // This call only switches the step, and the pair moves from the next one.
    _currentLocationStep = ELocationStep::Middle;
  }
}

void SuperNuvaki_Game2::MoveBack() {
  // The bout's number serves as the enemy's strength. In the first bout he pushes back at 75 a
  // second against the hero's 243.75, in the third at 225 against 131.25.
  const auto enemyStrength = static_cast<float>(Bout());
  const float earthScale = _earth->Scale().x;
  if (_currentLocationStep == ELocationStep::Middle) {
    MovePair(-POWER * enemyStrength);
    if (Hero().X() <= MIDDLE_X - LIMIT_DISTANCE) _currentLocationStep = ELocationStep::Left;
  } else if (_currentLocationStep == ELocationStep::Left) {
    if (earthScale < NEAREST_EARTH) MoveScenery(SCALE_POWER * enemyStrength, POWER * enemyStrength);
  } else if (earthScale < 1) {
    MoveScenery(SCALE_POWER * 0.5f * enemyStrength, POWER * enemyStrength);
  } else {
    _currentLocationStep = ELocationStep::Middle;
  }
}

void SuperNuvaki_Game2::MovePair(float speed) {
  Hero().Translate({speed * Time::Delta(), 0});
  Enemy().Translate({speed * Time::Delta(), 0});
}

void SuperNuvaki_Game2::MoveScenery(float earthGrowth, float speed) {
  if (Time::Delta() == 0) return;  // the growth is by the frame, and frames go on behind the popup
  _earth->SetScale(_earth->Scale() + earthGrowth);
  _backGround->Translate({speed * Time::Delta(), 0});
}

void SuperNuvaki_Game2::OnContestWon() {
  // The contest counts as won at 0.99, so the bar is shown filling the rest of the way.
  Tween(_gaugeBar).Fill(1, 0.1f);
  _gauge->GaugeDestroy(true);
  if (Bout() == LAST_BOUT) {
    BeginBeamPhase();
  } else {
    StartRoutine(CoEndBout());
  }
}

Routine SuperNuvaki_Game2::CoEndBout() {
  StopEffect("narr_supernuvaki_game2_05");
  PlayNarration("narr_supernuvaki_game2_11");
  LockTouch();
  SkeletalAnimation::SetToSetupPoseAndAnimation(_superNuvakiCharacter, EHeroAnimation::Hover, 1);
  _enemyCharacter->Play(EnemyClip(Bout(), EEnemyAnimation::Break));
  co_await Wait(1);
  PlayEffect("eff_game2_explosion");
  co_await Wait(1);
  // Removes the component as well, since CoNextStep adds a new GameGauge for each bout.
  _gauge->Destroy();
  StartRoutine(&SuperNuvaki_Game2::CoNextStep);
}
