#pragma once

#include "heroes/shared/push_contest.h"
#include "toolkit/gesture/guide.h"
#include "toolkit/objects/skeletal_animation.h"
#include "toolkit/widgets/game_gauge.h"

// A meteor is heading for the earth. Super Nuvaki pushes it back in three bouts, each of which
// cracks a shell off it, and then blows it away with a beam while the child holds a finger on him.
class SuperNuvaki_Game2 final : public PushContest {
 public:
  // Where the pair stands. At either bound the scenery moves instead of the figures.
  enum class ELocationStep { Left, Middle, Right, Laiser };

  static constexpr int LAST_BOUT = 3;

  void Describe(Fields& fields) override;

  int Bout() const { return _currentGameStep; }
  ELocationStep LocationStep() const { return _currentLocationStep; }

  // Bound to the tutorial hand: true as it appears, false when it has made its point.
  void LaiserVisible(bool visible);

 private:
  enum class EHeroAnimation { Hover = 1, Push, Pushed, Beam, BeamHeld, Blast, WindUp };

  // The enemy has three clips for each bout.
  enum class EEnemyAnimation { Advance = 1, Yield, Break };
  static int EnemyClip(int bout, EEnemyAnimation animation) { return 3 * (bout - 1) + static_cast<int>(animation); }

  void OnStart() override;
  Routine CoEnemyAction();

  // The bouts
  Routine CoNextStep();
  Routine CoEndBout();
  void OnTap() override;
  void OnTapExpired() override;
  void OnPushBegan() override;
  void OnBackBegan() override;
  void MoveForward() override;
  void MoveBack() override;
  void OnContestWon() override;
  float Strength() const;
  void MovePair(float speed);
  void MoveScenery(float earthGrowth, float speed);

  // The beam (game2_beam.cpp)
  void BeginBeamPhase();
  void ShowGuide();
  void ProgressingButton();
  void PressButtonFail();
  void PressButtonComplete();
  Routine CoJudgePressTimer();
  Routine CoPressHintTimer();
  Routine CoCompleteGame();
  void TurnMeteorIntoStars();

  Node& Hero() const { return _superNuvakiCharacter->GetNode(); }
  Node& Enemy() const { return _enemyCharacter->GetNode(); }
  void ShowPressRing(bool visible) { Hero().Child(0)->SetActive(visible); }

  Ref<Node> _backGround, _earth, _touchCollider;
  Ref<SkeletonAnimation> _superNuvakiCharacter;  // with a SkeletalAnimation
  Ref<SkeletonAnimation> _enemyCharacter;
  Ref<SkeletonAnimation> _newStars;  // what becomes of it
  Ref<Guide> _laiserGuide;

  int _currentGameStep = 0;  // the bout, 1 to 3
  ELocationStep _currentLocationStep = ELocationStep::Middle;
  int _successTapCnt = 0;
  int _failTapCnt = 0;
  Ref<GameGauge> _gauge;
  TweenHandle _gaugeAction;  // measures how long the beam has been held
  TweenHandle _enemyAction;  // its slide under the beam
  float _pressHintWaitTime = 0;
};
