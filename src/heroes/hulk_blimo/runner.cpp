/*
 * Turns taps into jumps and contacts into smashes. CoJumpAction holds _isJumped for the whole jump
 * and _isDown for its falling half. The contact methods read these flags to choose between a
 * punch, a knock into the air and a crush. Footsteps hang on a single playing of the run, so
 * whatever restarts that clip must pass the new playing to SoundFootSteps.
 */
#include "heroes/hulk_blimo/runner.h"

#include "core/constants.h"
#include "core/sound_cues.h"
#include "core/touch.h"
#include "engine/physics/rigidbody.h"
#include "heroes/hulk_blimo/road_object.h"
#include "toolkit/actions/object_action.h"
#include "toolkit/effects/particles.h"
#include "toolkit/objects/skeletal_animation.h"

namespace {

constexpr float ENTRANCE_TIME = 2;
constexpr float JUMP_TIME = 0.5f;
constexpr Shake QUAKE{.strength = {12, 12}};
constexpr float QUAKE_TIME = 1.75f;

constexpr float PUNCH_TIME = 0.15f;  // until his fist arrives
constexpr float CRUSH_DEPTH = 50;
constexpr float CRUSHED_SCALE = 0.25f;
constexpr float CRUSH_TIME = 0.35f;

enum class EEnemyAnimation { March = 1, Dizzy };
enum class EObstacleAnimation { Collapse = 1 };

}  // namespace

void HulkBlimo::Describe(Fields& fields) { fields.Required("_parentTransform", _parentTransform); }

void HulkBlimo::OnStart() { StartRoutine(&HulkBlimo::CoWaitAndJumpPossible); }

Routine HulkBlimo::CoWaitAndJumpPossible() {
  co_await Wait(ENTRANCE_TIME);
  _isJumpPossible = true;
}

void HulkBlimo::SoundFootSteps(Playback run) { run->onEvent.Add(this, &HulkBlimo::OnFootStepEvent); }

void HulkBlimo::OnFootStepEvent(const std::string& event) {
  if (event == "FootStep" && !_isJumped) PlayEffect("eff_game2_footstep");
}

// Jumping

void HulkBlimo::OnUpdate() {
  if (TouchBegan() && _isJumpPossible && !_isJumped) StartRoutine(&HulkBlimo::CoJumpAction);
}

Routine HulkBlimo::CoJumpAction() {
  const Ref<Node> dust = GetNode().Child(0);
  PlayEffect("narr_hulkblimo_game2_04", 1);
  PlayEffect("eff_game2_giantjump");
  SoundFootSteps(SkeletalAnimation::SetToSetupPoseAndAnimation(Figure(), EGiantAnimation::Run));
  _isJumped = true;
  // The quake of a landing lasts 1.75 s, so the next jump can begin in the middle of it. It is
  // ended here and the parent brought back to its rest position in 0.25 s, before the next landing
  // shakes it again.
  Tweens::Kill(_parentTransform);
  Tween(_parentTransform).Move({0, 0}, JUMP_TIME / 2);
  dust->SetActive(false);
  // The target is his own position, so he goes straight up and comes down where he was.
  Tween(this).Jump(GetNode().Position(), JUMP_HEIGHT, 1, JUMP_TIME);
  co_await Wait(JUMP_TIME / 2);

  _isDown = true;
  co_await Wait(JUMP_TIME / 2);

  dust->SetActive(true);
  Tween(_parentTransform).ShakePosition(QUAKE, QUAKE_TIME);
  _isJumped = _isDown = false;
}

// Smashing

void HulkBlimo::OnContactEnter(Collider& other) {
  Node& object = other.GetNode();
  const bool isEnemy = object.HasTag(ETag::Enemy);
  if (!isEnemy && !object.HasTag(ETag::Obstacle)) return;
  DestroyColliderAndPunchAnimation(object);
  StartRoutine(isEnemy ? CoActionAndDestroyEnemy(object) : CoAnimationAndDestroyObstacle(object));
}

void HulkBlimo::DestroyColliderAndPunchAnimation(Node& other) {
  // With its collider gone, an object cannot be struck a second time while its ending plays.
  other.Get<BoxCollider>()->Destroy();
  other.Get<Rigidbody>()->Destroy();
  // In the air he throws no punch, and the run clip with its step listener carries on.
  if (_isJumped) return;
  if (other.HasTag(ETag::Enemy)) PlayEffect("narr_hulkblimo_game2_02~03");
  Figure()->Play(EGiantAnimation::Punch);
  SoundFootSteps(Figure()->Queue(EGiantAnimation::Run, true));
}

Routine HulkBlimo::CoActionAndDestroyEnemy(Ref<Node> enemy) {
  enemy->Get<SkeletonAnimation>()->Loop(EEnemyAnimation::Dizzy, 2);
  if (!_isJumped) co_await Wait(PUNCH_TIME);
  ShadowOf(enemy)->SetActive(false);

  // Only a fall onto an enemy on the ground crushes it. One met on foot or on the way up is
  // knocked away, and so is a flyer at any time.
  if (!_isDown || IsFlyer(enemy)) {
    PlayEffect("eff_game2_fly");
    enemy->Get<ObjectAction>()->StartAction(ObjectAction::MULTI_ACTION, /*isRelative=*/true);
    co_return;
  }
  PlayEffect("eff_game2_crush");
  Tween(enemy).MoveY(enemy->Y() - CRUSH_DEPTH, CRUSH_TIME).With(Ease::OutQuart);
  Tween(enemy).ScaleY(CRUSHED_SCALE, CRUSH_TIME).With(Ease::OutQuart);
  enemy->Get<Particles>()->StartAction({0, 0});
  // Longer than the 0.35 s of the two tweens, so the enemy is flat before it is hidden.
  co_await Wait(0.5f);
  enemy->SetActive(false);
}

Routine HulkBlimo::CoAnimationAndDestroyObstacle(Ref<Node> obstacle) {
  PlayEffect("eff_game2_collapse");
  co_await obstacle->Get<SkeletonAnimation>()->Play(EObstacleAnimation::Collapse, 1);
  obstacle->SetActive(false);
}
