/*
 * Brings Wenzi to her climbing height each time she is enabled, then turns contacts into a count
 * of passes and a crash flag. A bully's body and its pass check are told apart by tag, and either
 * contact disarms the bully. The crash routine plays out the bump but leaves touch locked and the
 * flag set.
 */
#include "heroes/spider_wenzi/goto_building_character.h"

#include "core/layout.h"
#include "core/sound_cues.h"
#include "core/touch.h"
#include "heroes/spider_wenzi/bully.h"
#include "toolkit/objects/skeletal_animation.h"

namespace {

constexpr float CLIMBING_Y = DESIGN_SIZE.y * 0.25f;
constexpr float ENTRANCE_TIME = 2.75f;
constexpr float BULLY_DUCK = -170;
constexpr int BLINK_COUNT = 3;

}  // namespace

void GotoBuildingCharacter::OnCreate() { Figure()->onEvent.Add(this, &GotoBuildingCharacter::OnFootStepEvent); }

void GotoBuildingCharacter::OnEnable() { StartRoutine(&GotoBuildingCharacter::CoSpiderWenziMoveAction); }

void GotoBuildingCharacter::OnFootStepEvent(const std::string& name) {
  if (name == "FootStep") PlayEffect("eff_game2_1_footstep");
}

Routine GotoBuildingCharacter::CoSpiderWenziMoveAction() {
  Tween(this).MoveY(CLIMBING_Y, ENTRANCE_TIME);
  co_await NextFrame();
  Figure()->Loop(EWenziAnimation::SlowMove);
  co_await Wait(ENTRANCE_TIME);
  UnlockTouch();
}

void GotoBuildingCharacter::OnContactEnter(Collider& other) {
  Node& met = other.GetNode();
  if (met.HasTag(ETag::Enemy)) {
    Bully::Disarm(met);
    StartRoutine(CoEnemyCrashAction(met));
  } else if (met.HasTag(ETag::PassCheck)) {
    ++_enemyPassCount;
    // The pass check is a child of the bully, so the name and the disarming go to its parent.
    met.Parent()->SetName(Bully::PASSED_NAME);
    Bully::Disarm(*met.Parent());
  }
}

Routine GotoBuildingCharacter::CoEnemyCrashAction(Ref<Node> enemy) {
  LockTouch();
  PlayEffect("eff_game2_1_bullylaugh");
  PlayEffect("eff_fail");
  PlayNarration("narr_spiderwenzi_game2_1_03");
  enemy->SetName(Bully::PASSED_NAME);
  _enemyPassCount = 0;
  _isEnemyCrashed = true;
  Bully::Figure(*enemy)->Loop(Bully::EAnimation::Laugh);
  Figure()->Reset();
  Figure()->Play(EWenziAnimation::Surprise);
  co_await Wait(1);

  // The bully may have been destroyed during the second's wait.
  if (enemy) Tween(Bully::Figure(*enemy)).MoveY(BULLY_DUCK, 0.5f).Relative();
  // BlinkAction returns how long it takes, so she climbs on only when the blinking is over.
  co_await Wait(GetNode().Get<SkeletalAnimation>()->BlinkAction(BLINK_COUNT));
  Figure()->Loop(EWenziAnimation::SlowMove);
}
