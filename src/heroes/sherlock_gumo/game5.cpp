/*
 * Runs the choice of a key from the first drag to the open box. CoGameLoop deals the keys onto the
 * bar and raises it; the drag callbacks then set, hint at and release _pickedObj, the one key in
 * play. A drop at the keyhole locks touch and starts CoKeyAction, which either hands over to
 * CoRefuseKey, where the key goes back and touch opens again, or goes on to the opening of the box
 * and the end of the game. A key's sibling index on the bar is its number, and slots, keyholes and
 * masks are looked up by such a number.
 */
#include "heroes/sherlock_gumo/game5.h"

#include "heroes/shared/props.h"
#include "heroes/shared/pulse.h"
#include "heroes/shared/sticker_relay.h"
#include "heroes/shared/touch_rules.h"
#include "heroes/sherlock_gumo/celebration.h"
#include "heroes/sherlock_gumo/game4.h"
#include "toolkit/gesture/user_input_gesture_action.h"

namespace {

// The values are child indices for ShowInstead, so they must follow the order of the box's
// children, and those below the order of a key's children.
enum EBoxFrame { Shut, Ajar, Open };
enum EKeyFrame { HalfTurned, Turned };

constexpr Reminder REMINDER{"narr_sherlockgumo_game4_2_02"};
constexpr float STICKER_BAR_HEIGHT = 200;
constexpr float RELAY_GAP = 0.1f;
constexpr int PICK_EFFECT_CLIP = 1;

constexpr int DEFAULT_STICKER_SORTING_ORDER = 5;
constexpr int PICKED_STICKER_SORTING_ORDER = 15;
constexpr int KEY_HOLE_OVER_MASK = 11;
constexpr int KEY_HOLE_UNDER_KEY = 2;

constexpr UserInputGestureAction::Area MOVE_AREA{-DESIGN_SIZE.x, DESIGN_SIZE.x, -DESIGN_SIZE.y, DESIGN_SIZE.y};
constexpr Vec2 PANEL_TO_BAR{-638, -85};
constexpr Vec2 KEY_HOLE_POS{563.5f, 461};
constexpr Vec2 COMPLETE_KEY_POS{433, 461};  // with its tip before the keyhole
constexpr float TRIAL_DEPTH = 125;          // any key goes in this far
// Only a key that fits goes this much further: from x 433 to 558 with the trial, then to 598.
constexpr float LAST_PUSH = 40;

}  // namespace

void SherlockGumo_Game5::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_gumoSkeletonAnimation", _gumoSkeletonAnimation);
  fields.Required("_blimoSkeletonAnimation", _blimoSkeletonAnimation);
  fields.Required("_pickedEffectSkeletonAnimation", _pickedEffectSkeletonAnimation);
  fields.Required("_successEffectSkeletonAnimation", _successEffectSkeletonAnimation);
  fields.Required("_treasureParentTransform", _treasureParentTransform);
  fields.Required("_treasureKeyHoleParentTransform", _treasureKeyHoleParentTransform);
  fields.Required("_treasureMaskParentTransform", _treasureMaskParentTransform);
  fields.Required("_treasureKeyParentTransform", _treasureKeyParentTransform);
  fields.Required("_stickerTransform", _stickerTransform);
  fields.Required("_stickerKeyStartPos", _stickerKeyStartPos);
  fields.Operation("ProgressCallBack", &SherlockGumo_Game5::ProgressCallBack);
  fields.Operation("HintStartCallBack", &SherlockGumo_Game5::HintStartCallBack);
  fields.Operation("HintStopCallBack", &SherlockGumo_Game5::HintStopCallBack);
  fields.Operation("FailCallBack", &SherlockGumo_Game5::FailCallBack);
  fields.Operation("CompleteCallBack", &SherlockGumo_Game5::CompleteCallBack);
}

void SherlockGumo_Game5::OnStart() {
  PlayMusic("music_10");
  StartRoutine(&SherlockGumo_Game5::CoGameLoop);
}

// Here a touch on a control shows the particle too.
void SherlockGumo_Game5::OnUpdate() {
  if (FingerWentDown() && !IsTouchLocked()) ShowTapParticle();
}

Routine SherlockGumo_Game5::CoGameLoop() {
  LockTouch();
  StartRoutine(&SherlockGumo_Game5::CoStickerRelayAction);
  // Only the slots are mixed. The keys keep their order, so key k belongs to slot k for the whole
  // game, and PutKeyBack relies on that.
  Util::Shuffle(_stickerKeyStartPos);
  _bannerHeight = BannerHeight();
  for (const Vec2 slot : _stickerKeyStartPos) {
    // It is the first child every time, because SetParent takes the key away and the next one
    // moves up.
    const Ref<Node> key = _treasureKeyParentTransform->Child(0);
    key->SetPosition(slot - Vec2(0, STICKER_BAR_HEIGHT));
    key->SetParent(KeyBar());
  }
  // KeyHole() looks up its child by this number, so it must be set before the first call; until
  // then it is -1.
  _currentKeyNum = SherlockGumo_Game4::keyHoleNum;
  _treasureMaskParentTransform->Child(_currentKeyNum)->SetActive(true);
  KeyHole()->SetActive(true);
  co_await Wait(1.5f);

  PlayNarration("narr_sherlockgumo_game4_2_01");
  PlayEffect("eff_stickerbarup");
  REMINDER.Start(_soundController);
  Tween(KeyBar()).MoveY(_bannerHeight + STICKER_BAR_HEIGHT, 1).Relative();
  co_await Wait(1);

  UnlockTouch();
  StartRoutine(&SherlockGumo_Game5::CoKeyHoleScaleAction);
}

Routine SherlockGumo_Game5::CoStickerRelayAction() { return CoStickerRelay(KeyBar(), RELAY_GAP); }

Routine SherlockGumo_Game5::CoKeyHoleScaleAction() { return CoPulse(KeyHole(), 1.1f, 0.35f); }

Routine SherlockGumo_Game5::CoScaleAction() { return CoPulse(_pickedObj, 1.15f, 0.175f); }

// The drag

void SherlockGumo_Game5::ProgressCallBack(Ref<Node> pickedObject) {
  REMINDER.Stop(_soundController);
  PlayEffect("eff_btn");
  StopRoutine(&SherlockGumo_Game5::CoStickerRelayAction);
  // While a key is in play, a further call changes nothing below, so the picked key cannot be
  // swapped for another.
  if (_pickedObj) return;

  _pickedObj = pickedObject;
  UserInputGestureAction& drag = *_pickedObj->Get<UserInputGestureAction>();
  drag.SetSuccessCollectArea(MOVE_AREA);
  drag.SetMoveAddPosition(PANEL_TO_BAR);
  drag.SetSuccessPos(KEY_HOLE_POS);
  _pickedObj->Get<Renderer>()->order = PICKED_STICKER_SORTING_ORDER;
  _pickedEffectSkeletonAnimation->GetNode().SetWorldPosition(_pickedObj->WorldPosition());
  _pickedEffectSkeletonAnimation->Play(PICK_EFFECT_CLIP);
}

void SherlockGumo_Game5::HintStartCallBack() {
  // Only the key that fits pulses, which makes the pulse a hint; a wrong key gets none.
  if (_pickedObj && PickedNumber() == _currentKeyNum) RestartRoutine(&SherlockGumo_Game5::CoScaleAction);
}

void SherlockGumo_Game5::HintStopCallBack() {
  StopRoutine(&SherlockGumo_Game5::CoScaleAction);
  // The pulse may have been stopped halfway, so the key is brought back to rest.
  if (_pickedObj) ComeToRest(_pickedObj);
}

void SherlockGumo_Game5::FailCallBack() {
  if (!_pickedObj) return;
  REMINDER.Start(_soundController);
  RestartRoutine(&SherlockGumo_Game5::CoStickerRelayAction);
  // This has to come before PutKeyBack, which empties _pickedObj and would leave the key without
  // its rest.
  HintStopCallBack();
  PutKeyBack();
}

void SherlockGumo_Game5::PutKeyBack() {
  // The position is relative to the bar. For a bar that has risen from 0 to _bannerHeight + 200,
  // this gives the slot less 200, the same as when the keys were dealt.
  _pickedObj->SetPosition(_stickerKeyStartPos.at(PickedNumber()) - KeyBar()->Position() + Vec2(0, _bannerHeight));
  _pickedObj->Get<Renderer>()->order = DEFAULT_STICKER_SORTING_ORDER;
  // Last, since PickedNumber() above reads the picked key. The caller must make sure that there is
  // one.
  _pickedObj = nullptr;
}

void SherlockGumo_Game5::CompleteCallBack() {
  if (!_pickedObj) return;
  if (IsDropBlocked()) return FailCallBack();
  // Any key gets this far, as the match is tested only in CoKeyAction. The lock keeps a second
  // drag from changing _pickedObj while that routine uses it.
  LockTouch();
  _pickedObj->SetPosition(COMPLETE_KEY_POS - KeyBar()->Position());
  StartRoutine(&SherlockGumo_Game5::CoKeyAction);
}

// The lock

Routine SherlockGumo_Game5::CoKeyAction() {
  const bool fits = PickedNumber() == _currentKeyNum;
  _pickedObj->Get<Renderer>()->order = DEFAULT_STICKER_SORTING_ORDER;
  // The keyhole goes from 11 down to 2, below the key's 5, so that the key is drawn over it.
  // CoRefuseKey sets it back.
  KeyHole()->Get<Renderer>()->order = KEY_HOLE_UNDER_KEY;
  StopRoutine(&SherlockGumo_Game5::CoKeyHoleScaleAction);
  ComeToRest(KeyHole());
  HintStopCallBack();
  co_await Wait(0.5f);

  if (fits) PlayEffect("narr_game4_2_boxopensuccess");
  Tween(_pickedObj).MoveX(TRIAL_DEPTH, 0.5f).Relative();
  co_await Wait(0.5f);

  if (!fits) {
    co_await CoRefuseKey();
    co_return;
  }
  _soundController->StopAllEffectLoopWithInterval();
  Tween(_pickedObj).MoveX(LAST_PUSH, 0.5f).Relative();
  co_await Wait(0.5f);

  // Hides the key's own picture but leaves its node active, as its children are about to show the
  // turns.
  _pickedObj->Get<Renderer>()->color = WHITE.WithAlpha(0);
  StartRoutine(&SherlockGumo_Game5::CoKeyRollingAndTreasureOpenAction);
}

Routine SherlockGumo_Game5::CoRefuseKey() {
  PlayEffect("eff_fail");
  PlayEffect("eff_game4_2_boxopen");
  Tween(_pickedObj).ShakePosition({.strength = {0, 7.5f}}, 2);
  co_await Wait(0.35f);

  PlayEffect("eff_blimo_sad_01");
  PlayEffect("eff_gumo_sad_01");
  _blimoSkeletonAnimation->Play(ECharacterAnimation::Cry).ThenLoop(ECharacterAnimation::Idle);
  _gumoSkeletonAnimation->Play(ECharacterAnimation::Cry).ThenLoop(ECharacterAnimation::Idle);
  co_await Wait(0.4f);

  // Ends the shake first, so that it does not pull at the position while the key moves back out.
  Tweens::Kill(_pickedObj);
  Log::Info("fail key");
  Tween(_pickedObj).MoveX(-TRIAL_DEPTH, 0.5f).Relative();
  co_await Wait(0.75f);

  PutKeyBack();
  StartRoutine(&SherlockGumo_Game5::CoKeyHoleScaleAction);
  KeyHole()->Get<Renderer>()->order = KEY_HOLE_OVER_MASK;
  UnlockTouch();
}

Routine SherlockGumo_Game5::CoKeyRollingAndTreasureOpenAction() {
  const Ref<Node> key = _pickedObj;
  // Off the bar, the key stays at the box when the bar goes down. Its sibling index is no longer
  // its number, so the code below uses _currentKeyNum.
  key->SetParent(_treasureParentTransform);
  key->Child(HalfTurned)->SetActive(true);
  co_await Wait(0.25f);

  ShowInstead(key, HalfTurned, Turned);
  co_await Wait(0.5f);

  Tween(key->Child(Turned)).Fade(0, 0.25f);
  co_await Wait(0.25f);

  _treasureMaskParentTransform->Child(_currentKeyNum)->SetActive(false);
  ShowInstead(_treasureParentTransform, Shut, Ajar);
  co_await Wait(0.25f);

  ShowInstead(_treasureParentTransform, Ajar, Open);
  co_await Wait(0.25f);

  StartRoutine(&SherlockGumo_Game5::CoCompleteGame);
}

Routine SherlockGumo_Game5::CoCompleteGame() {
  co_await Wait(0.5f);

  // Not relative, unlike the rise: the bar ends at y -200 whatever the banner's height.
  Tween(KeyBar()).MoveY(-STICKER_BAR_HEIGHT, 0.5f);
  Celebrate(_successEffectSkeletonAnimation);
  _blimoSkeletonAnimation->Loop(ECharacterAnimation::Happy);
  _gumoSkeletonAnimation->Loop(ECharacterAnimation::Happy);
  co_await Wait(3);

  EndGame();
}
