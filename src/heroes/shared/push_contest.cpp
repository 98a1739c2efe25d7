/*
 * Runs a contest between two per-frame routines, pushing and falling back, and Judge swaps them
 * when the winning side changes. Each tap restarts CoTapCallBack and with it the 0.2-second
 * window, so steady tapping keeps the push going.
 */
#include "heroes/shared/push_contest.h"

void PushContest::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_successParticle", _successParticle);
  fields.Operation("TapCallBack", &PushContest::TapCallBack);
}

void PushContest::PrepareContest(Ref<Image> gaugeBar, float fillPerSecond, float fillToWin) {
  _gaugeBar = gaugeBar;
  _fillPerSecond = fillPerSecond;
  _fillToWin = fillToWin;
  _isInputSuccess = false;
  _currentGameState = EGameState::None;
}

void PushContest::TapCallBack() {
  if (!IsTouchLocked()) RestartRoutine(&PushContest::CoTapCallBack);
}

Routine PushContest::CoTapCallBack() {
  _successParticle->StartAction(TouchPoint());
  _isInputSuccess = true;
  OnTap();
  Judge();
  co_await Wait(PUSH_WINDOW);

  _isInputSuccess = false;
  OnTapExpired();
  Judge();
}

void PushContest::Judge() {
  const EGameState winning = _isInputSuccess ? EGameState::Push : EGameState::Back;
  // The exchange stores the new side and returns the old one, so a repeated verdict leaves the
  // running routine alone. After PrepareContest the old side is None, so the first call starts a
  // routine either way.
  if (winning == std::exchange(_currentGameState, winning)) return;
  StopRoutine(_isInputSuccess ? &PushContest::CoBackAction : &PushContest::CoPushAction);
  StartRoutine(_isInputSuccess ? &PushContest::CoPushAction : &PushContest::CoBackAction);
}

Routine PushContest::CoPushAction() {
  OnPushBegan();
  for (;;) {
    _gaugeBar->SetFillAmount(_gaugeBar->FillAmount() + Time::Delta() * _fillPerSecond);
    if (_gaugeBar->FillAmount() >= _fillToWin) break;
    MoveForward();
    co_await NextFrame();
  }
  // If the tap's window ran out after the win, its Judge would start CoBackAction.
  StopRoutine(&PushContest::CoTapCallBack);
  OnContestWon();
}

Routine PushContest::CoBackAction() {
  OnBackBegan();
  for (;;) {
    MoveBack();
    co_await NextFrame();
  }
}
