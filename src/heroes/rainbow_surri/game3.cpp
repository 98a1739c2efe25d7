/*
 * Runs the potion game as a chain of steps that CoNextStep advances: pouring the bottles, dropping
 * in the materials, then stirring. The callbacks do the child's part of the first two steps, and
 * the last bottle and the fifth material each start the next step. What goes into the pot ends up
 * under _materialSourcesParentTransform, which the stirring later turns and blends. Touch stays
 * locked while a step is being set up, so its fields are ready before the child can act.
 * CoChangeBottleAction closes the game once the stirring is done.
 */
#include "heroes/rainbow_surri/game3.h"

#include "core/shell_state.h"
#include "heroes/shared/pulse.h"
#include "heroes/shared/touch_rules.h"
#include "toolkit/objects/skeletal_animation.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

constexpr Reminder BOTTLE_REMINDER{"narr_rainbowwitchsurri_game3_02", 10, 7};
constexpr Reminder MATERIAL_REMINDER{"narr_rainbowwitchsurri_game3_03"};

constexpr float TRAY_DROP = 250;
constexpr float BASKET_RISE = 200;
constexpr float SPOON_DROP = 400;
constexpr float PULSE_SCALE = 1.1f;

// One pulse lasts twice halfTime. The waits match the tweens, so the way back starts when the node
// is at its largest.
Routine CoPulseOnce(Ref<Node> node, float halfTime) {
  Tween(node).Scale(PULSE_SCALE, halfTime);
  co_await Wait(halfTime);
  Tween(node).Scale(1, halfTime);
  co_await Wait(halfTime);
}

}  // namespace

void RainbowSurri_Game3::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_successParticle", _successParticle);
  fields.Required("_successParticle2", _successParticle2);
  fields.Required("_fullParticle", _fullParticle);
  fields.Required("_materialSourcesParentTransform", _materialSourcesParentTransform);
  fields.Required("_surriSkeletonAnimation", _surriSkeletonAnimation);
  fields.Required("_bottleSkeletonAnimation", _bottleSkeletonAnimation);
  fields.Required("_potInWaterSkeletonAnimation", _potInWaterSkeletonAnimation);
  fields.Required("_fireSkeletonAnimation", _fireSkeletonAnimation);
  fields.Required("_smokeSkeletonAnimation", _smokeSkeletonAnimation);
  fields.Required("_changeSkeletonAnimation", _changeSkeletonAnimation);
  fields.Required("_bottleCompleteSkeletonAnimation", _bottleCompleteSkeletonAnimation);
  fields.Required("_spoonParentTransform", _spoonParentTransform);
  fields.Required("_potObj", _potObj);
  fields.Required("_materialTransform", _materialTransform);
  fields.Required("_nextGame", _nextGame);
  fields.Optional("_addSpoonPos", _addSpoonPos);

  using Game = RainbowSurri_Game3;
  fields.Operation("PotInWaterBottleTouchCompleteCallBack", &Game::PotInWaterBottleTouchCompleteCallBack);
  fields.Operation("PotInMaterialProgressCallBack", &Game::PotInMaterialProgressCallBack);
  fields.Operation("PotInMaterialFailCallBack", &Game::PotInMaterialFailCallBack);
  fields.Operation("PotInMaterialCompleteCallBack", &Game::PotInMaterialCompleteCallBack);
  fields.Operation("PotInMaterialHintStartCallBack", &Game::PotInMaterialHintStartCallBack);
  fields.Operation("PotInMaterialHintStopCallBack", &Game::PotInMaterialHintStopCallBack);
}

void RainbowSurri_Game3::OnStart() {
  PlayMusic("music_11");
  StartRoutine(&RainbowSurri_Game3::CoNextStep);
  BOTTLE_REMINDER.Start(_soundController);
}

void RainbowSurri_Game3::OnUpdate() {
  // A press that lands on a control must not reach the game, so the whole update is left out for
  // that frame.
  if (Input::PointerWentDown() && Ui::IsPointerOverControl()) return;
  MiniGame::OnUpdate();
  if (_currentStep == EStep::PotRolling && !IsTouchLocked()) Stir();
}

// The steps

Routine RainbowSurri_Game3::CoNextStep() {
  LockTouch();
  // The first call goes from None to PotInWater. Called again after PotRolling this would still
  // run the last branch with a value outside the enum, so each step may ask for the next one only
  // once.
  _currentStep = static_cast<EStep>(static_cast<int>(_currentStep) + 1);
  if (_currentStep == EStep::PotInWater) {
    co_await CoBringFirstBottle();
  } else if (_currentStep == EStep::PotInMaterial) {
    co_await CoLowerTray();
  } else {
    co_await CoLightFire();
  }
  UnlockTouch();
}

Routine RainbowSurri_Game3::CoBringFirstBottle() {
  // The layers that the bottles fill, one child for each. Their number also decides how many
  // bottles have to be poured.
  _potInWaterParentTransform = _materialSourcesParentTransform->Child(1);
  _bottleSkeletonAnimation->GetNode().SetActive(false);
  co_await Wait(1);

  PlayNarration("narr_rainbowwitchsurri_game3_01");
  _bottleSkeletonAnimation->GetNode().SetActive(true);
  FadeBottleIn(1);
  co_await Wait(1);
}

Routine RainbowSurri_Game3::CoLowerTray() {
  PlayEffect("eff_stickerbarup");
  Tween(_materialTransform).MoveY(-TRAY_DROP, 1).Relative().With(Ease::OutBack);
  co_await Wait(1);

  for (const Ref<Node>& slot : _materialTransform->Children()) {
    const Ref<Node> material = slot->Child(Material);
    // Each pulse is stored by its slot's place on the tray, so that picking up one material stops
    // only its own. The array holds five, and a sixth slot would throw.
    PulseOf(material) = StartRoutine(CoMaterialScaleAction(material));
  }
}

Routine RainbowSurri_Game3::CoLightFire() {
  _soundController->StopAllEffectLoopWithInterval();
  PlayNarration("narr_rainbowwitchsurri_game3_04");
  Tween(_spoonParentTransform).MoveY(-SPOON_DROP, 2).Relative();
  co_await Wait(2);

  // The hop lands where the spoon is when it begins, so it may start only after the spoon has come
  // all the way down.
  StartRoutine(&RainbowSurri_Game3::CoSpoonJumpAction);
  _soundController->PlayEffectLoopWithInterval("eff_game3_woodfire", 0, 0);
  _soundController->PlayEffectLoopWithInterval("eff_game3_boil", 0, 0);
  _fireSkeletonAnimation->Play(1).ThenLoop(2);
  for (const Ref<Node>& content : _materialSourcesParentTransform->Children()) {
    if (content->Name() == "paint") StartRoutine(CoMaterialPunchScaleAction(content));
  }
  // Must come before the touch is unlocked, since the first stir already reads and fills the gauge
  // bar.
  MakeGauge();
  co_await Wait(2);

  _smokeSkeletonAnimation->Loop(1);
}

void RainbowSurri_Game3::Rejoice() {
  _surriSkeletonAnimation->Play(ESurriAnimation::Happy).ThenLoop(ESurriAnimation::Idle);
  PlayEffect("eff_game3_surrilaugh_01~03");
}

Routine RainbowSurri_Game3::CoChangeBottleAction() {
  _soundController->StopAllEffectLoopWithInterval();
  PlayNarration("narr_rainbowwitchsurri_game3_05");
  PlayEffect("eff_game3_success");
  _surriSkeletonAnimation->Play(ESurriAnimation::Amazing).ThenLoop(ESurriAnimation::Happy);
  _spoonParentTransform->SetActive(false);
  GetNode().Get<GameGauge>()->GaugeDestroy(false);
  _changeSkeletonAnimation->Play(1);
  co_await Wait(0.5f);

  // The pot and its contents are swapped for the finished bottle while the change animation,
  // started half a second ago, is still active. The touch is not unlocked in this routine: Stir
  // locked it, and it stays so for the 4 seconds until the hand-over.
  _potObj->SetActive(false);
  _materialSourcesParentTransform->SetActive(false);
  _fireSkeletonAnimation->GetNode().SetActive(false);
  _bottleCompleteSkeletonAnimation->GetNode().SetActive(true);
  _bottleCompleteSkeletonAnimation->Loop(1);
  _fullParticle->Loop(1);
  co_await Wait(0.5f);

  _changeSkeletonAnimation->GetNode().SetActive(false);
  co_await Wait(3);

  HandOver(_nextGame);
}

// Bottles

void RainbowSurri_Game3::PotInWaterBottleTouchCompleteCallBack() {
  _soundController->StopAllEffectLoopWithInterval();
  StartRoutine(&RainbowSurri_Game3::CoPotInWaterBottleTouchCompleteCallBack);
}

Routine RainbowSurri_Game3::CoPotInWaterBottleTouchCompleteCallBack() {
  const Ref<Collider> tapArea = _bottleSkeletonAnimation->GetNode().Get<Collider>();
  // Taken before _currentSubStep goes up, as are the clip numbers below; afterwards both would
  // belong to the next bottle.
  const Ref<Node> water = _potInWaterParentTransform->Child(_currentSubStep);
  PlayEffect("eff_game3_fill");
  _successParticle->StartAction(TouchPoint());
  // One bottle must not be poured twice. The area is enabled again at the very end, and only if
  // another bottle follows.
  tapArea->SetEnabled(false);
  _bottleSkeletonAnimation->Play(BottleClip(EBottleAnimation::Openned))
      .Then(BottleClip(EBottleAnimation::PourInPot))
      .ThenLoop(BottleClip(EBottleAnimation::CompletePour));
  ++_currentSubStep;
  co_await Wait(0.7f);

  Tween(water).Fade(1, 1);
  co_await Wait(1.3f);

  Rejoice();
  PlayEffect("eff_success");
  // The count has already gone up, so the first bottle plays clip 1.
  _potInWaterSkeletonAnimation->Play(_currentSubStep);
  co_await Wait(0.5f);

  SkeletalAnimation::Fade(_bottleSkeletonAnimation, 0, 0.5f);
  co_await Wait(0.5f);

  if (_currentSubStep == _potInWaterParentTransform->ChildCount()) {
    MATERIAL_REMINDER.Start(_soundController);
    StartRoutine(&RainbowSurri_Game3::CoNextStep);
    co_return;
  }
  // Switches to the next bottle's idle clip while nothing can be seen, between the fade out and
  // the fade in.
  _bottleSkeletonAnimation->Loop(BottleClip(EBottleAnimation::Idle));
  co_await Wait(0.5f);

  FadeBottleIn(0.5f);
  co_await Wait(0.5f);

  tapArea->SetEnabled(true);
}

int RainbowSurri_Game3::BottleClip(EBottleAnimation animation) const {
  // Each bottle has four clips in a row. The first (0) uses 1 to 4; for the second, PourInPot is 1
  // * 4 + 3 = 7.
  return _currentSubStep * static_cast<int>(EBottleAnimation::CompletePour) + static_cast<int>(animation);
}

void RainbowSurri_Game3::FadeBottleIn(float seconds) {
  // Makes the bottle invisible at once, so that the fade always starts from nothing.
  SkeletalAnimation::Fade(_bottleSkeletonAnimation, 0, 0);
  SkeletalAnimation::Fade(_bottleSkeletonAnimation, 1, seconds);
}

// Materials

RoutineHandle& RainbowSurri_Game3::PulseOf(Ref<Node> material) {
  // Returns a reference, so callers can stop the pulse or put a new one in its place. The material
  // must still be in its slot, because the slot's index is the key.
  return _materialScaleActionRoutine.at(material->Parent()->SiblingIndex());
}

Routine RainbowSurri_Game3::CoMaterialScaleAction(Ref<Node> material) { return CoPulse(material, PULSE_SCALE, 0.35f); }

Routine RainbowSurri_Game3::CoMaterialHintScaleAction() {
  // Ends by itself when a drop or a failure clears _currentMaterial, but only after the pulse in
  // progress, half a second at most.
  while (_currentMaterial) {
    PlayEffect("eff_click");
    co_await CoPulseOnce(_currentMaterial, 0.25f);
  }
}

void RainbowSurri_Game3::PotInMaterialProgressCallBack(Ref<Node> material) {
  PlayEffect("eff_btn");
  _soundController->StopAllEffectLoopWithInterval();
  // The pulse has to stop before the material is brought to rest, or it would go on scaling it in
  // the child's hand.
  PulseOf(material).Stop();
  ComeToRest(material);
  _currentMaterial = material;
  material->Get<Renderer>()->order = PICKED_MATERIAL_SORTING_ORDER;
  // Where PotInMaterialFailCallBack puts the material back.
  _startMaterialPos = material->Position();
}

void RainbowSurri_Game3::PotInMaterialHintStartCallBack() {
  StartRoutine(&RainbowSurri_Game3::CoMaterialHintScaleAction);
}

void RainbowSurri_Game3::PotInMaterialHintStopCallBack() {
  StopRoutine(&RainbowSurri_Game3::CoMaterialHintScaleAction);
  // The hint may have been stopped in the middle of a pulse. By then the material may also have
  // been dropped, and there is nothing to bring to rest.
  if (_currentMaterial) ComeToRest(_currentMaterial);
}

void RainbowSurri_Game3::PotInMaterialFailCallBack() {
  // Clearing the field while taking its value makes a second report of the same drop do nothing.
  const Ref<Node> material = std::exchange(_currentMaterial, nullptr);
  if (!material) return;
  MATERIAL_REMINDER.Start(_soundController);
  PulseOf(material) = StartRoutine(CoMaterialScaleAction(material));
  material->SetPosition(_startMaterialPos);
  material->Get<Renderer>()->order = DEFAULT_MATERIAL_SORTING_ORDER;
}

void RainbowSurri_Game3::PotInMaterialCompleteCallBack() {
  // Checked while _currentMaterial is still set, because the failure callback needs it to send the
  // material back.
  if (IsDropBlocked()) return PotInMaterialFailCallBack();
  const Ref<Node> material = std::exchange(_currentMaterial, nullptr);
  if (!material) return;
  MATERIAL_REMINDER.Start(_soundController);
  PlayEffect("eff_game3_pick");
  // Comes before the new copy joins the pot, so only what was already there shakes.
  MaterialShakeAction();
  _successParticle2->StartAction(material->Position());
  Rejoice();

  const Ref<Node> slot = material->Parent();
  const Ref<Node> copy = slot->Child(PotCopy);
  // The material itself stays in its slot, hidden, and its copy goes into the pot. That keeps the
  // slot's children and the pulse index valid.
  material->SetActive(false);
  copy->SetPosition(material->Position());
  // Later materials lie on top: the five get the orders 6 to 10, all below the 55 of a material in
  // the hand.
  copy->Get<Renderer>()->order = DEFAULT_MATERIAL_SORTING_ORDER + _currentMaterialCnt;
  copy->SetActive(true);
  copy->SetParent(_materialSourcesParentTransform);
  Tween(slot->Child(Basket)).MoveY(BASKET_RISE, 1).Relative().With(Ease::OutBack);
  if (++_currentMaterialCnt == MATERIAL_TOTAL_COUNT) StartRoutine(&RainbowSurri_Game3::CoNextStep);
}

void RainbowSurri_Game3::MaterialShakeAction() {
  // Nothing shakes unless the touch is over a collider.
  if (!Physics::OverlapPoint(Util::GetTouchPosition())) return;
  for (const Ref<Node>& content : _materialSourcesParentTransform->Children()) {
    // A shake may still be running from the last call; a new one should start from the resting
    // scale.
    ComeToRest(content);
    Tween(content).ShakeScale({.strength = Vec2(0.025f), .vibrato = 4}, 1.5f);
  }
}
