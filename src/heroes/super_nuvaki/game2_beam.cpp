// SuperNuvaki_Game2 from the last bout to its end: the beam.

#include "heroes/shared/game_speed.h"
#include "heroes/super_nuvaki/game2.h"
#include "toolkit/gesture/user_input_gesture_action.h"

namespace {

// Added to the hero's position each time the guide is shown, so the hand follows him to wherever
// the last bout left him.
constexpr Vec2 GUIDE_OFFSET{-60, -50};
// Seconds without a real press before the guide comes back.
constexpr float WAIT_FOR_PRESS_TIME = 5;
constexpr float SHORTEST_PRESS = 0.1f;  // a shorter one does not put the hint off
constexpr float SURE_PRESS = 3;         // after this, letting go no longer rewinds the beam
// The enemy stands still this long at the start of a first press, while the beam is on its way to
// it.
constexpr float BEAM_TRAVEL_TIME = 0.5f;
constexpr float BEAM_SHOVE = 185;
constexpr float STARS_DRIFT_TIME = 1.8f;
constexpr float EARTH_RETURN_TIME = 1.2f;

}  // namespace

// Swaps the tapping controls of the bouts for a single press on the hero: the old touch collider
// goes, and he gets a collider and a gesture of his own. The gesture has no success handler,
// because the end comes from the gauge tween in ProgressingButton, which calls PressButtonComplete
// when the bar is full.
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
  // The count starts from zero once the hand has gone, so the child has the full five seconds
  // before it shows again.
  _laiserGuide->GetNode().SetActive(false);
  _pressHintWaitTime = 0;
  RestartRoutine(&SuperNuvaki_Game2::CoPressHintTimer);
}

// Starts the beam, or takes it up again after a release. The first press creates the gauge and
// slide tweens; a later one finds them alive, partly rewound, and plays them forward from there,
// so progress is neither lost nor counted twice.
void SuperNuvaki_Game2::ProgressingButton() {
  StopEffect("eff_trans_back");
  PlayNarration("narr_supernuvaki_game2_12");
  PlayEffect("eff_game2_beam");
  StartRoutine(&SuperNuvaki_Game2::CoJudgePressTimer);
  ShowPressRing(false);
  _enemyCharacter->Loop(EnemyClip(LAST_BOUT, EEnemyAnimation::Yield));
  // Has to stay above the early return: besides giving the length of the clip, the call undoes the
  // ReverseAnimation of PressButtonFail, which a resumed press needs as well.
  const float holdTime = Hero().Get<SkeletalAnimation>()->UnReverseAnimation(EHeroAnimation::Beam)->Duration();

  if (_gaugeAction.IsAlive()) {
    _gaugeAction.PlayForward();
    _enemyAction.PlayForward();
    return;
  }
  _gaugeAction = Tween(_gaugeBar).Fill(1, holdTime).OnComplete(this, &SuperNuvaki_Game2::PressButtonComplete);
  // The wait and the slide add up to holdTime, so the enemy stops just as the gauge fills. With a
  // clip of 4 seconds, it would wait 0.5 and slide for 3.5.
  _enemyAction = Sequence(this)
                     .Wait(BEAM_TRAVEL_TIME)
                     .Append(Tween(Enemy()).MoveX(Enemy().X() + BEAM_SHOVE, holdTime - BEAM_TRAVEL_TIME));
}

// Runs everything backwards from where it stands: clip, gauge and slide. The wait time is not
// cleared here, so a very short press lets the count run on: after 4 seconds of waiting and a
// brief touch, the guide is due about a second later.
void SuperNuvaki_Game2::PressButtonFail() {
  SoundManager::Instance().StopAllNarr();
  SoundManager::Instance().StopAllEffect();
  // Comes after StopAllEffect, which would otherwise cut off the rewinding sound too.
  PlayEffect("eff_trans_back");
  // Stopped before the hint timer restarts, since its loop would go on stopping that timer every
  // frame.
  StopRoutine(&SuperNuvaki_Game2::CoJudgePressTimer);
  RestartRoutine(&SuperNuvaki_Game2::CoPressHintTimer);
  ShowPressRing(true);
  _enemyCharacter->Loop(EnemyClip(LAST_BOUT, EEnemyAnimation::Advance));
  Hero().Get<SkeletalAnimation>()->ReverseAnimation();
  _gaugeAction.PlayBackwards();
  _enemyAction.PlayBackwards();
}

// Removes the gesture first, so that lifting the finger can no longer reach PressButtonFail and
// rewind a beam that has won. CoJudgePressTimer is left running and keeps the guide away during
// the ending.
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
  // Repeats every frame instead of acting once, because LaiserVisible can restart the hint timer
  // in the middle of a press.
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
  // Half speed lasts through the explosion and the birth of the stars; the later call with 1 ends
  // it, and the two must stay paired.
  SetGameSpeed(0.5f);
  co_await Wait(0.667f);
  PlayEffect("eff_game2_explosion2");
  _superNuvakiCharacter->Loop(EHeroAnimation::Hover);
  // Needs the enemy where the beam left it, as the stars start from its position. It is hidden
  // only further down.
  TurnMeteorIntoStars();
  co_await Wait(0.667f);
  SetGameSpeed(1);
  co_await Wait(1.599f);

  Enemy().SetActive(false);
  SkeletalAnimation::SetToSetupPoseAndAnimation(_superNuvakiCharacter, EHeroAnimation::WindUp);
  Tween(Hero()).MoveX(-100, 1.5f).Relative().With(Ease::InBack);
  // As long as the backward move, so the flight to an absolute x does not compete with it.
  co_await Wait(1.5f);

  PlayEffect("eff_game2_flynuvaki");
  _superNuvakiCharacter->Loop(EHeroAnimation::Push);
  Tween(Hero()).MoveX(DESIGN_SIZE.x + 200, 2).With(Ease::OutBack);
  Tween(_earth).Move(DESIGN_CENTER, EARTH_RETURN_TIME);
  Tween(_earth).Scale(1, EARTH_RETURN_TIME);
  // Covers the flight of 2 seconds and, within it, the 1.2 seconds of the earth's return.
  co_await Wait(2);
  EndGame();
}

void SuperNuvaki_Game2::TurnMeteorIntoStars() {
  Node& stars = _newStars->GetNode();
  stars.SetActive(true);
  // The stars appear at the enemy's "ball" bone, not at its node's origin, so that they take over
  // where the meteor is drawn.
  stars.SetPosition(Enemy().Position() + _enemyCharacter->BonePosition("ball"));
  Tween(stars).Move(DESIGN_CENTER, STARS_DRIFT_TIME).With(Ease::InOutSine);
  _newStars->Play("burst").ThenLoop("shine");
  _earth->Get<SkeletonAnimation>()->Play("relieved").ThenLoop("happy");
}
