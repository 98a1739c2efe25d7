/*
 * Plays the climb as a chain of routines: the start shows one keyhole of the box and brings the
 * figure in, each AttachStickerCallBack runs one step, and the last step leads to the celebration
 * and the next game. _currentSuccessCnt ties them together, as it is both the number of steps
 * taken and the index of the pillar in turn. Touch is locked at the start and during a step, and
 * OfferNextPillar is where it opens again.
 */
#include "heroes/sherlock_gumo/game4.h"

#include "heroes/sherlock_gumo/celebration.h"

namespace {

constexpr int KEY_HOLE_COUNT = 3;
constexpr float WALK_IN_DISTANCE = 200;
constexpr Vec2 FIRST_JUMP{215, 100};
constexpr Vec2 LATER_JUMP{172, 45};
constexpr float JUMP_POWER = 50;
constexpr float JUMP_TIME = 0.667f;
constexpr int BOX_REJOICES = 1;

}  // namespace

void SherlockGumo_Game4::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_gumoSkeletonAnimation", _gumoSkeletonAnimation);
  fields.Required("_fullEffectSkeletonAnimation", _fullEffectSkeletonAnimation);
  fields.Required("_treasureBox", _treasureBox);
  fields.Required("_pillarParentTransform", _pillarParentTransform);
  fields.Required("_nextGame", _nextGame);
  fields.Operation("AttachStickerCallBack", &SherlockGumo_Game4::AttachStickerCallBack);
}

void SherlockGumo_Game4::OnStart() {
  PlayMusic("music_4");
  StartRoutine(&SherlockGumo_Game4::CoGameLoop);
}

Routine SherlockGumo_Game4::CoGameLoop() {
  keyHoleNum = Random::Range(0, KEY_HOLE_COUNT);
  _treasureBox->GetNode().Child(keyHoleNum)->SetActive(true);
  LockTouch();
  co_await Wait(1.5f);

  PlayMusic("eff_game4_icecave");
  PlayNarration("narr_sherlockgumo_game4_1_01");
  Tween(_gumoSkeletonAnimation).MoveX(WALK_IN_DISTANCE, 1).Relative();
  co_await Wait(1);

  _gumoSkeletonAnimation->Play(EGumoAnimation::Scared).ThenLoop(EGumoAnimation::Idle);
  co_await Wait(0.833f);

  OfferNextPillar();
}

// The frost on its seat melts, and shows the number that it wants.
void SherlockGumo_Game4::OfferNextPillar() {
  Tween(_pillarParentTransform->Child(_currentSuccessCnt)->Child(0)).Fade(0, 0.5f);
  UnlockTouch();
}

void SherlockGumo_Game4::AttachStickerCallBack() { StartRoutine(&SherlockGumo_Game4::CoAttachStickerAction); }

Routine SherlockGumo_Game4::CoAttachStickerAction() {
  const bool isFirstStep = _currentSuccessCnt == 0;
  LockTouch();
  co_await Wait(0.05f);

  if (!isFirstStep) {
    PlayEffect("eff_stickerbarup");
    // The rise grows with the index: pillar 1 goes up by 41.5 and pillar 2 by 83, while pillar 0
    // stays where it stands.
    const float rise = PILLAR_UP_HEIGHT * static_cast<float>(_currentSuccessCnt);
    Tween(_pillarParentTransform->Child(_currentSuccessCnt)).MoveY(rise, 0.5f).Relative();
  }
  co_await Wait(0.5f);

  PlayEffect("eff_jump");
  PlayEffect("narr_sherlockgumo_game4_1_03_01~03");
  _gumoSkeletonAnimation->Play(EGumoAnimation::Jump).ThenLoop(EGumoAnimation::Idle);
  const Vec2 jump = isFirstStep ? FIRST_JUMP : LATER_JUMP;
  Tween(_gumoSkeletonAnimation).Jump(jump, JUMP_POWER, 1, JUMP_TIME).Relative().With(Ease::OutCubic);
  // As long as the jump itself, so that he has landed before the count moves on and touch opens.
  co_await Wait(JUMP_TIME);

  // The last pillar is never offered, since it has the box: with four pillars the third step gives
  // 3 + 1 == 4 and ends the climb.
  if (++_currentSuccessCnt + 1 == _pillarParentTransform->ChildCount()) {
    StartRoutine(&SherlockGumo_Game4::CoCompleteGame);
  } else {
    OfferNextPillar();
  }
}

Routine SherlockGumo_Game4::CoCompleteGame() {
  PlayEffect("eff_game4_icecavesuccess");
  _treasureBox->Loop(BOX_REJOICES);
  _gumoSkeletonAnimation->Loop(EGumoAnimation::Happy);
  co_await Wait(1);

  Celebrate(_fullEffectSkeletonAnimation);
  co_await Wait(2);

  HandOver(_nextGame);
}
