/*
 * Switches the hero between a volley loop, a short hit reaction that interrupts it, and the beam
 * of the fever. Contacts drive this: a shot adds to the fever count kept by the enemy class and
 * sets off the reaction, while a super item adds more and shields him, so that shots no longer
 * break the volley. His node's tag decides whether shots count at all. StopFighting clears the
 * running state before a fever starts or finishes and at the end of the game.
 */
#include "heroes/iron_nuvaki/game3_actor.h"

#include "core/sound_cues.h"
#include "core/touch.h"
#include "heroes/iron_nuvaki/game3_enemy.h"
#include "heroes/shared/props.h"

namespace {

constexpr UserInputGestureAction::Area DRAG_AREA{450, 450, 100, 520};
constexpr std::array<Vec2, 2> LAISER_ADD_POS{{{50, -50}, {80, -15}}};
constexpr float VOLLEY_INTERVAL = 0.677f;
constexpr float EFFECT_TIME = 0.667f;  // of the hit overlay and of the super item's glow

constexpr float SHIELD_SCALE = 1.5f;
constexpr float SHIELD_TIME = 3;

}  // namespace

void IronNuvaki_Game3_Actor::Describe(Fields& fields) {
  DuelActor::Describe(fields);
  fields.Required("_feverModeEvent", _feverModeEvent);
  fields.Operation("FeverModeCallBack", &IronNuvaki_Game3_Actor::FeverModeCallBack);
  fields.Operation("FeverModeFinishCallBack", &IronNuvaki_Game3_Actor::FeverModeFinishCallBack);
  fields.Operation("EndGameCallBack", &IronNuvaki_Game3_Actor::EndGameCallBack);
}

// The waits add up to 5.75 seconds before he starts to fight.
Routine IronNuvaki_Game3_Actor::CoGameLoop() {
  LockTouch();
  Drag()->SetSuccessCollectArea(DRAG_AREA);
  co_await Wait(1.5f);
  Tween(this).Rotate(0, 1);
  co_await Wait(1.25f);

  Figure()->Reset();
  Tween(this).MoveY(-200, 1.5f).Relative();
  co_await Wait(1.5f);
  Figure()->Loop(EAnimation::Fly);
  co_await Wait(1.5f);

  // Dragging begins only after the entry tween is over, so the two never compete for his position.
  Drag()->SetEnabled(true);
  StartRoutine(&IronNuvaki_Game3_Actor::CoNuvakiAttackAction);
  UnlockTouch();
}

Routine IronNuvaki_Game3_Actor::CoNuvakiAttackAction() {
  Figure()->Loop(EAnimation::Attack);
  co_await Wait(0.1f);
  // The loop has no exit of its own; CoHitAction and StopFighting stop it from outside.
  for (;;) {
    PlayEffect("eff_game3_gun2");
    for (const Vec2 offset : LAISER_ADD_POS) Tween(FireShot(offset, 0.4f)).Scale(0.7f, SHOT_FLIGHT_TIME);
    co_await Wait(VOLLEY_INTERVAL);
  }
}

// Being hit

void IronNuvaki_Game3_Actor::OnContactEnter(Collider& other) {
  Node& toucher = other.GetNode();
  // In the fever his tag is FeverMode, so shots fail this test and have no effect, but a super
  // item can still be taken.
  if (toucher.HasTag(ETag::Untagged) && GetNode().HasTag(ETag::Untagged)) {
    TakeShot(toucher);
  } else if (toucher.HasTag(ETag::SuperItem)) {
    // Only hidden here; the host's flight tween destroys the item when it completes.
    toucher.SetActive(false);
    StartRoutine(&IronNuvaki_Game3_Actor::CoSuperItemAction);
  }
}

void IronNuvaki_Game3_Actor::TakeShot(Node& shot) {
  // Counts even while he is shielded; the shield spares him only the reaction.
  IronNuvaki_Game3_Enemy::AddFever(IronNuvaki_Game3_Enemy::FEVER_PER_HIT);
  shot.SetActive(false);
  if (shot.NameContains("Power")) {
    const Ref<Node> blast = MakeProp("IronNuvaki_Game3_PowerLaiserEffect", GetNode(), {105, 0});
    PlayOnce(blast)->onComplete.Add(blast, [blast] { blast->Destroy(); });
  } else {
    ShowFlash(shot.Position() + Vec2(25, 0));
  }

  // A reaction that began before the super item must run out, for it is what resumes the firing.
  if (!_isSuperItemMode) RestartRoutine(&IronNuvaki_Game3_Actor::CoHitAction);
  // Comes last because the fever's handler calls StopFighting. A reaction begun after that would
  // restart the volley in the middle of the beam.
  if (IronNuvaki_Game3_Enemy::IsFeverDue()) _feverModeEvent.Raise();
}

// Another unshielded hit starts this afresh, so the volley resumes only after 0.667 seconds
// without one.
Routine IronNuvaki_Game3_Actor::CoHitAction() {
  StopRoutine(&IronNuvaki_Game3_Actor::CoNuvakiAttackAction);
  PlayOnce(GetNode().Child(SHIELD_CHILD));
  Figure()->Play(EAnimation::Fly);
  co_await Wait(EFFECT_TIME);

  // Can't hide a super item's shield: that appears EFFECT_TIME after the pickup, and a reaction
  // still running by then began earlier and is already over.
  GetNode().Child(SHIELD_CHILD)->SetActive(false);
  StartRoutine(&IronNuvaki_Game3_Actor::CoNuvakiAttackAction);
}

// The super item

Routine IronNuvaki_Game3_Actor::CoSuperItemAction() {
  PlayEffect("eff_game3_powerenergy");
  // Set before the glow, so hits stop interrupting him 0.667 seconds before the shield is seen.
  _isSuperItemMode = true;
  IronNuvaki_Game3_Enemy::AddFever(IronNuvaki_Game3_Enemy::FEVER_PER_SUPER_ITEM);
  PlayOnce(GetNode().Child(SUPER_ITEM_CHILD));
  co_await Wait(EFFECT_TIME);

  GetNode().Child(SUPER_ITEM_CHILD)->SetActive(false);
  co_await CoSuperItemShield();
}

Routine IronNuvaki_Game3_Actor::CoSuperItemShield() {
  const Ref<Node> shield = GetNode().Child(SHIELD_CHILD);
  // Saved so that it can be put back exactly. Two runs must not overlap, or the second would save
  // the enlarged size; items leave at least 7 seconds apart and the whole effect takes 3.667.
  const Vec2 size = Body()->size.value();
  Body()->size = size * SHIELD_SCALE;
  shield->SetActive(true);
  shield->Get<SkeletonAnimation>()->Loop("1");
  shield->SetScale(SHIELD_SCALE);
  co_await Wait(SHIELD_TIME);

  shield->SetScale(1);
  Body()->size = size;
  _isSuperItemMode = false;
  shield->SetActive(false);
}

// The fever and the end

void IronNuvaki_Game3_Actor::FeverModeCallBack() {
  Log::Info("fevermode ==== ");
  GetNode().SetTag(ETag::FeverMode);
  // Also ends a hit reaction, whose last step would bring the volley back.
  StopFighting();
  StartRoutine(&IronNuvaki_Game3_Actor::CoNuvakiLaiserAction);
}

Routine IronNuvaki_Game3_Actor::CoNuvakiLaiserAction() {
  PlayEffect("eff_game3_blast");
  PlayEffect("narr_ironnuvaki_game3_04");
  Figure()->Play(EAnimation::LaiserReady).ThenLoop(EAnimation::LaiserPlay);
  co_await Wait(0.25f);
  ExtendBeam();
}

void IronNuvaki_Game3_Actor::FeverModeFinishCallBack() {
  GetNode().SetTag(ETag::Untagged);
  // Stopping the routine doesn't take back a beam that is already out, so it is cut explicitly.
  CutBeam();
  StopFighting();
  StartRoutine(&IronNuvaki_Game3_Actor::CoNuvakiAttackAction);
}

void IronNuvaki_Game3_Actor::EndGameCallBack() {
  // Leaves the node free for the celebration, whose first tween on him starts 2 seconds into the
  // host's routine.
  Tweens::Kill(GetNode());
  Body()->SetEnabled(false);
  StopFighting();
  Drag()->StopAllRoutines();
  Drag()->SetEnabled(false);
}

void IronNuvaki_Game3_Actor::StopFighting() {
  StopRoutine(&IronNuvaki_Game3_Actor::CoNuvakiAttackAction);
  StopRoutine(&IronNuvaki_Game3_Actor::CoNuvakiLaiserAction);
  StopRoutine(&IronNuvaki_Game3_Actor::CoHitAction);
  // During a super item the shield belongs to CoSuperItemShield, which is not stopped here and
  // hides it when its time is up.
  if (!_isSuperItemMode) GetNode().Child(SHIELD_CHILD)->SetActive(false);
}
