/*
 * Carries a sticker through its drag: Raise lays everything out and opens touch handling, Pick
 * turns a copy into the gesture's goal, BeginDrag dims the original, and PutBack or ShowPlacement
 * settles the outcome. _pickedObj ties the steps together and is null between drags. One number
 * serves a sticker, its copy and its outline, because all three are looked up by child index.
 */
#include "heroes/shared/sticker_bar.h"

#include "core/sound_cues.h"
#include "core/touch.h"
#include "heroes/shared/pulse.h"

namespace {

constexpr float BAR_MOVE_TIME = 2;
constexpr float BAR_SOUND_DELAY = 1;
constexpr float GHOST_ALPHA = 0.25f;
constexpr float PULSE_SCALE = 1.15f;
constexpr float PULSE_TIME = 0.175f;
constexpr Punch PRESS_DOWN{.offset = {-0.2f, -0.2f}, .vibrato = 0};
constexpr float PRESS_DOWN_TIME = 0.25f;
constexpr int EFFECT_CLIP = 1;

}  // namespace

void StickerBar::Describe(Fields& fields) {
  fields.Required("_barInStickersPos", _barInStickersPos);
  fields.Required("_attachStickersPos", _attachStickersPos);
  fields.Optional("_pickedEffectSkeletonAnimation", _pickedEffectSkeletonAnimation);
  fields.Optional("_pickedEffectParticle", _pickedEffectParticle);
  fields.Optional("_completeEffectSkeletonAnimation", _completeEffectSkeletonAnimation);
  fields.Optional("_completeGameEvent", _completeGameEvent);
  fields.Required("_soundController", _soundController);
  fields.Operation("ProgressCallBack", &StickerBar::ProgressCallBack);
  fields.Operation("SuccessCallBack", &StickerBar::SuccessCallBack);
  fields.Operation("FailCallBack", &StickerBar::FailCallBack);
  fields.Operation("HintStartCallBack", &StickerBar::HintStartCallBack);
  fields.Operation("HintStopCallBack", &StickerBar::HintStopCallBack);
}

void StickerBar::OnEnable() {
  // Shuts out touches from an earlier switch-on until Raise has laid the stickers out again.
  _isLaidOut = false;
  StartRoutine(&StickerBar::CoGameLoop);
}

void StickerBar::OnUpdate() {
  if (_isLaidOut && TouchBegan()) OnTouchBegan();
}

void StickerBar::Raise(float rise, float stickerLift) {
  Util::Shuffle(_barInStickersPos);
  // Turns a slot into a position within the bar so that the sticker reaches the slot once the bar
  // has risen by STICKER_BAR_UP_POSY. With the bar at height -300 and no lift, a slot at 100
  // becomes 100 - 250 + 300 = 150, which is -150 on the board and 100 after the rise.
  const Vec2 slotToBar = Vec2(0, stickerLift - STICKER_BAR_UP_POSY) - Bar()->Position();
  for (int number = 0; number < StickerCount(); ++number) {
    Outline(number)->SetPosition(_attachStickersPos.at(number));
    BarSticker(number)->SetPosition(_barInStickersPos.at(number) + slotToBar);
  }
  // Set before the bar has finished moving, so a sticker can be picked on the way up;
  // BoardPosition reads the bar's current position.
  _isLaidOut = true;
  Tween(Bar()).MoveY(rise, BAR_MOVE_TIME).Relative();
  StartRoutine(&StickerBar::CoStickerUpSound);
}

Routine StickerBar::CoStickerUpSound() {
  co_await Wait(BAR_SOUND_DELAY);
  PlayEffect("eff_stickerbarup");
}

void StickerBar::Pick(int number) {
  const Vec2 position = BoardPosition(number);
  _pickedObj = Copy(number);
  _pickedObj->SetPosition(position);
  if (_pickedEffectSkeletonAnimation) {
    _pickedEffectSkeletonAnimation->GetNode().SetPosition(position);
  } else if (_pickedEffectParticle) {
    _pickedEffectParticle->StartAction(position);
  }
  _pickedObj->SetActive(true);
  Gesture()->SetGoalObject(_pickedObj);
}

void StickerBar::BeginDrag() {
  _soundController->StopAllEffectLoopWithInterval();
  PlayEffect("eff_btn");
  // The original stays in the bar as a ghost while its copy is dragged; PutBack restores full
  // opacity.
  ShowOnBar(PickedNumber(), GHOST_ALPHA);
  if (_pickedEffectSkeletonAnimation) _pickedEffectSkeletonAnimation->Play(EFFECT_CLIP);
  _pickedObj->Get<Renderer>()->order = PICKED_STICKER_SORTING_ORDER;
}

void StickerBar::HintStartCallBack() {
  if (_pickedObj) RestartRoutine(&StickerBar::CoScaleAction);
}

void StickerBar::HintStopCallBack() { StopPulse(); }

Routine StickerBar::CoScaleAction() { return CoPulse(_pickedObj, PULSE_SCALE, PULSE_TIME); }

void StickerBar::StopPulse() {
  StopRoutine(&StickerBar::CoScaleAction);
  if (_pickedObj) ComeToRest(_pickedObj);
}

void StickerBar::PutBack(int sortingOrder) {
  // Comes first because it brings the copy to rest through _pickedObj, which is cleared below.
  StopPulse();
  // Lets a failed gesture without a picked sticker end here harmlessly.
  if (!_pickedObj) return;
  _pickedObj->SetActive(false);
  _pickedObj->Get<Renderer>()->order = sortingOrder;
  ShowOnBar(PickedNumber(), 1);
  // Cleared last, since PickedNumber above still reads the index from it.
  _pickedObj = nullptr;
}

void StickerBar::ShowPlacement(int number, Ref<Node> sticker, Vec2 effectPosition) {
  Tween(sticker).PunchScale(PRESS_DOWN, PRESS_DOWN_TIME).With(Ease::OutBounce);
  if (const Ref<SkeletonAnimation> effect = _completeEffectSkeletonAnimation) {
    effect->GetNode().SetPosition(effectPosition);
    effect->GetNode().SetActive(true);
    // The effect is captured by value, so the handler does not depend on this call's local
    // variable when the clip ends.
    effect->Play(EFFECT_CLIP)->onComplete.Add(effect, [effect] { effect->GetNode().SetActive(false); });
  }
  ShowOnBar(number, GHOST_ALPHA);
  Outline(number)->SetActive(false);
}

void StickerBar::Complete() {
  _soundController->StopAllEffectLoopWithInterval();
  Tween(Bar()).MoveY(-STICKER_BAR_UP_POSY, BAR_MOVE_TIME).Relative();
  _completeGameEvent.Raise();
}

void StickerBar::ShowOnBar(int number, float alpha) { BarSticker(number)->Get<Renderer>()->color = {1, 1, 1, alpha}; }
