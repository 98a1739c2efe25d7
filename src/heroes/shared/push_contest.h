#pragma once

#include "heroes/shared/mini_game.h"

// A game in which two figures lean on each other. While taps keep coming, the hero pushes and the
// gauge fills; in a pause the hero is pushed back, which costs ground but no progress.
class PushContest : public MiniGame {
 public:
  enum class EGameState { None, Back, Push };

  static constexpr float PUSH_WINDOW = 0.2f;  // seconds of pushing that a tap buys

  // Adds _successParticle and the operation TapCallBack.
  void Describe(Fields& fields) override;

  // Bind this to the tap area.
  virtual void TapCallBack();

  EGameState GameState() const { return _currentGameState; }
  float Progress() const { return _gaugeBar ? _gaugeBar->FillAmount() : 0; }

 protected:
  // Readies a contest on this gauge; the first Judge sets it going, with the hero losing ground.
  void PrepareContest(Ref<Image> gaugeBar, float fillPerSecond, float fillToWin);

  // Lets the side that is winning take over.
  virtual void Judge();

  virtual void OnTap() {}         // before the Judge that follows a tap
  virtual void OnTapExpired() {}  // before the Judge that follows a pause
  virtual void OnPushBegan() = 0;
  virtual void OnBackBegan() = 0;
  virtual void MoveForward() = 0;  // one frame's worth
  virtual void MoveBack() = 0;

  // The gauge is full, and the contest's routines have ended.
  virtual void OnContestWon() = 0;

  bool _isInputSuccess = false;  // a tap's window is open
  Ref<Image> _gaugeBar;

 private:
  Routine CoTapCallBack();
  Routine CoPushAction();
  Routine CoBackAction();

  Ref<Particles> _successParticle;
  EGameState _currentGameState = EGameState::None;
  float _fillPerSecond = 0;
  float _fillToWin = 1;
};
