#include "heroes/super_nuvaki/game2.h"

#include "heroes/shared/game_speed.h"
#include "toolkit/gesture/user_input_gesture_action.h"

namespace {

enum class EHeroAnimation { Hover = 1, Push, Pushed, Beam, BeamHeld, Blast, WindUp };

// The enemy has three clips for each bout.
enum class EEnemyAnimation { Advance = 1, Yield, Break };
int EnemyClip(int bout, EEnemyAnimation animation) { return 3 * (bout - 1) + static_cast<int>(animation); }

struct BoutSetting {
  const char* gaugeImage;
  std::string_view narration;
  float approach;  // the enemy has lost a shell, and closes the gap
  float approachTime;
};

constexpr std::array<BoutSetting, 3> BOUTS{{
    {"2_h_", "", 0, 0},
    {"2_i_", "narr_supernuvaki_game2_06", 45, 0.25f},
    {"2_j_", "narr_supernuvaki_game2_07", 85, 0.4f},
}};
constexpr int LAST_BOUT = BOUTS.size();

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

constexpr Vec2 GUIDE_OFFSET{-60, -50};
constexpr float WAIT_FOR_PRESS_TIME = 5;
constexpr float SHORTEST_PRESS = 0.1f;  // a shorter one does not put the hint off
constexpr float SURE_PRESS = 3;         // after this, letting go no longer rewinds the beam
constexpr float BEAM_TRAVEL_TIME = 0.5f;
constexpr float BEAM_SHOVE = 185;
constexpr float STARS_DRIFT_TIME = 1.8f;
constexpr float EARTH_RETURN_TIME = 1.2f;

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

  const BoutSetting& bout = BOUTS.at(_currentGameStep++);
  _gauge = GetNode().Add<GameGauge>();
  _gauge->CreateGameGauge(GameGauge::EType::Horizontal, bout.gaugeImage, GAUGE_POSITION);
  PrepareContest(_gauge->MakeAndInGaugeImageReturn(), FILL_RATE * Strength(), FILL_TO_WIN);
  _enemyCharacter->Loop(EnemyClip(Bout(), EEnemyAnimation::Advance));

  if (Bout() > 1) {
    PlayNarration(bout.narration);
    Tween(Enemy()).MoveX(-bout.approach, bout.approachTime).Relative();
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

void SuperNuvaki_Game2::OnBackBegan() {
  PlayEffect("eff_nuvaki_painful01~02");
  SkeletalAnimation::SetToSetupPoseAndAnimation(_superNuvakiCharacter, EHeroAnimation::Pushed, 3);
  _enemyCharacter->Loop(EnemyClip(Bout(), EEnemyAnimation::Advance));
}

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
    _currentLocationStep = ELocationStep::Middle;
  }
}

void SuperNuvaki_Game2::MoveBack() {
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
  _gauge->Destroy();
  StartRoutine(&SuperNuvaki_Game2::CoNextStep);
}

// The beam

void SuperNuvaki_Game2::BeginBeamPhase() {
  _currentLocationStep = ELocationStep::Laiser;
  ShowGuide();
  SkeletalAnimation::SetToSetupPoseAndAnimation(_superNuvakiCharacter, EHeroAnimation::Hover);
  _enemyCharacter->Loop(EnemyClip(LAST_BOUT, EEnemyAnimation::Advance));
  _touchCollider->Destroy();
  Hero().Add<BoxCollider>();
  Hero().Add<UserInputGestureAction>()->CreateInputGesture(
      {.type = GestureType::Press,
       .goalObject = Hero(),
       .progressing = {this, &SuperNuvaki_Game2::ProgressingButton},
       .fail = {this, &SuperNuvaki_Game2::PressButtonFail},
       .successNeedsTime = SURE_PRESS});
}

void SuperNuvaki_Game2::ShowGuide() {
  _laiserGuide->GetNode().SetActive(true);
  _laiserGuide->SetGuidePosition(Hero().Position() + GUIDE_OFFSET);
}

void SuperNuvaki_Game2::LaiserVisible(bool visible) {
  if (visible) {
    ShowPressRing(true);
    return;
  }
  _laiserGuide->GetNode().SetActive(false);
  _pressHintWaitTime = 0;
  RestartRoutine(&SuperNuvaki_Game2::CoPressHintTimer);
}

void SuperNuvaki_Game2::ProgressingButton() {
  StopEffect("eff_trans_back");
  PlayNarration("narr_supernuvaki_game2_12");
  PlayEffect("eff_game2_beam");
  StartRoutine(&SuperNuvaki_Game2::CoJudgePressTimer);
  ShowPressRing(false);
  _enemyCharacter->Loop(EnemyClip(LAST_BOUT, EEnemyAnimation::Yield));
  const float holdTime = Hero().Get<SkeletalAnimation>()->UnReverseAnimation(EHeroAnimation::Beam)->Duration();

  if (_gaugeAction.IsAlive()) {
    _gaugeAction.PlayForward();
    _enemyAction.PlayForward();
    return;
  }
  _gaugeAction = Tween(_gaugeBar).Fill(1, holdTime).OnComplete(this, &SuperNuvaki_Game2::PressButtonComplete);
  _enemyAction = Sequence(this)
                     .Wait(BEAM_TRAVEL_TIME)
                     .Append(Tween(Enemy()).MoveX(Enemy().X() + BEAM_SHOVE, holdTime - BEAM_TRAVEL_TIME));
}

void SuperNuvaki_Game2::PressButtonFail() {
  SoundManager::Instance().StopAllNarr();
  SoundManager::Instance().StopAllEffect();
  PlayEffect("eff_trans_back");
  StopRoutine(&SuperNuvaki_Game2::CoJudgePressTimer);
  RestartRoutine(&SuperNuvaki_Game2::CoPressHintTimer);
  ShowPressRing(true);
  _enemyCharacter->Loop(EnemyClip(LAST_BOUT, EEnemyAnimation::Advance));
  Hero().Get<SkeletalAnimation>()->ReverseAnimation();
  _gaugeAction.PlayBackwards();
  _enemyAction.PlayBackwards();
}

void SuperNuvaki_Game2::PressButtonComplete() {
  if (const auto press = Hero().Get<UserInputGestureAction>()) {
    press->StopAllRoutines();
    press->Destroy();
  }
  StartRoutine(&SuperNuvaki_Game2::CoCompleteGame);
}

// Keeps the hint away for as long as a real press lasts.
Routine SuperNuvaki_Game2::CoJudgePressTimer() {
  co_await Wait(SHORTEST_PRESS);
  for (;;) {
    StopRoutine(&SuperNuvaki_Game2::CoPressHintTimer);
    _pressHintWaitTime = 0;
    co_await NextFrame();
  }
}

Routine SuperNuvaki_Game2::CoPressHintTimer() {
  while ((_pressHintWaitTime += Time::Delta()) < WAIT_FOR_PRESS_TIME) co_await NextFrame();
  ShowGuide();
  _pressHintWaitTime = 0;
}

Routine SuperNuvaki_Game2::CoCompleteGame() {
  LockTouch();
  Hero().Get<SkeletalAnimation>()->StopAllRoutines();
  ShowPressRing(false);
  _superNuvakiCharacter->Loop(EHeroAnimation::BeamHeld);
  co_await Wait(1);

  PlayNarration("narr_supernuvaki_game2_13");
  _enemyCharacter->Play(EnemyClip(LAST_BOUT, EEnemyAnimation::Break));
  _superNuvakiCharacter->Play(EHeroAnimation::Blast);
  SetGameSpeed(0.5f);
  co_await Wait(0.667f);
  PlayEffect("eff_game2_explosion2");
  _superNuvakiCharacter->Loop(EHeroAnimation::Hover);
  TurnMeteorIntoStars();
  co_await Wait(0.667f);
  SetGameSpeed(1);
  co_await Wait(1.599f);

  Enemy().SetActive(false);
  SkeletalAnimation::SetToSetupPoseAndAnimation(_superNuvakiCharacter, EHeroAnimation::WindUp);
  Tween(Hero()).MoveX(-100, 1.5f).Relative().With(Ease::InBack);
  co_await Wait(1.5f);

  PlayEffect("eff_game2_flynuvaki");
  _superNuvakiCharacter->Loop(EHeroAnimation::Push);
  Tween(Hero()).MoveX(DESIGN_SIZE.x + 200, 2).With(Ease::OutBack);
  Tween(_earth).Move(DESIGN_CENTER, EARTH_RETURN_TIME);
  Tween(_earth).Scale(1, EARTH_RETURN_TIME);
  co_await Wait(2);
  EndGame();
}

void SuperNuvaki_Game2::TurnMeteorIntoStars() {
  Node& stars = _newStars->GetNode();
  stars.SetActive(true);
  stars.SetPosition(Enemy().Position() + _enemyCharacter->BonePosition("ball"));
  Tween(stars).Move(DESIGN_CENTER, STARS_DRIFT_TIME).With(Ease::InOutSine);
  _newStars->Play("burst").ThenLoop("shine");
  _earth->Get<SkeletonAnimation>()->Play("relieved").ThenLoop("happy");
}
