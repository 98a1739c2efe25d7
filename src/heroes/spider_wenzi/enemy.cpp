/*
 * Moves one moth and answers the webs that hit it. After a first glide, an endless two-leg
 * sequence picks a random move for each leg until a flying web touches the moth. A catch pauses
 * that sequence and the node's tweens, CoEnemyHitAction pops the moth away, and the same two are
 * resumed once it has grown back. Each catch also raises the count that SpiderWenzi_Game1 polls to
 * begin the rescue.
 */
#include "heroes/spider_wenzi/enemy.h"

#include "heroes/spider_wenzi/game1.h"
#include "heroes/spider_wenzi/web_shot.h"

namespace {

constexpr std::array CRIES{"narr_hulkblimo_game2_02", "narr_hulkblimo_game2_03", "narr_captainsurri_game1_06"};

constexpr float FIRST_MOVE_RIGHT = 150;
constexpr float FIRST_MOVE_LEFT = -135;
constexpr float FIRST_MOVE_TIME = 1.75f;
constexpr float JUMP_POWER = 60;

constexpr float SHRINK_PER_CATCH = 0.075f;
constexpr float SMALLEST_SCALE = 0.8f;
constexpr float POP_TIME = 0.25f;

}  // namespace

void SpiderWenzi_Enemy::Describe(Fields& fields) {
  fields.Required("_location", _location);
  fields.Required("_actionTime", _actionTime);
  fields.Required("_successParticle", _successParticle);
}

void SpiderWenzi_Enemy::OnStart() { StartRoutine(&SpiderWenzi_Enemy::CoFirstMoveAction); }

Routine SpiderWenzi_Enemy::CoFirstMoveAction() {
  _patrolHeight = GetNode().Y();
  co_await Wait(2);
  const float distance = _location == ELocation::LeftToRight ? FIRST_MOVE_RIGHT : FIRST_MOVE_LEFT;
  Tween(this).MoveX(distance, FIRST_MOVE_TIME).Relative();
  co_await Wait(FIRST_MOVE_TIME);
  EnemyMoveAction();
}

void SpiderWenzi_Enemy::EnemyMoveAction() {
  const auto back = static_cast<ELocation>(-static_cast<int>(_location));
  // The waits are worked out once, here, from the scale at this moment, while EnemyChoiceAction
  // asks LegTime again on each leg. A moth that has shrunk since then finishes its leg early and
  // rests until the next one.
  _enemyMoveActionSeq = Sequence(this)
                            .Call([this] { EnemyChoiceAction(_location); })
                            .Wait(LegTime())
                            .Call([this, back] { EnemyChoiceAction(back); })
                            .Wait(LegTime())
                            .Loops(FOREVER);
}

void SpiderWenzi_Enemy::EnemyChoiceAction(ELocation location) {
  const float x = GetNode().X() + static_cast<float>(location) * MOVE_DISTANCE;
  const auto action = static_cast<EAction>(Random::Range(0, static_cast<int>(EAction::Size)));
  if (action == EAction::Jump) {
    // A leg may begin a frame before the last jump has landed, which must not add up.
    Tween(this).Jump({x, _patrolHeight}, JUMP_POWER, Random::Range(1, 3), LegTime());
    return;
  }
  Tween(this).MoveX(x, LegTime());
  if (action == EAction::Rotate && GetNode().HasTag(ETag::RotateEnemy)) {
    Tween(this).Rotate(-360, LegTime(), RotateMode::FastBeyond360);
  }
}

void SpiderWenzi_Enemy::OnContactEnter(Collider& other) {
  Node& web = other.GetNode();
  // A moth that is already netted ignores further webs, so one catch is not counted twice.
  if (!WebShot::IsFlying(web) || IsCaught()) return;
  PlayEffect("eff_game1_hit");
  PlayNarration(Random::Pick(CRIES));

  ++SpiderWenzi_Game1::EnemyCatchedCnt;
  if (++_catchedCnt == COMPLETE_CATCHED_CNT) GetNode().Get<Collider>()->SetEnabled(false);
  SetState(EEnemyState::Catched);
  _enemyMoveActionSeq.Pause();
  Tweens::Pause(GetNode());
  WebShot::Catch(web, GetNode())->SetScale(GetNode().Scale());
  StartRoutine(CoEnemyHitAction(web));
}

Routine SpiderWenzi_Enemy::CoEnemyHitAction(Ref<Node> web) {
  const Ref<SkeletonAnimation> figure = GetNode().Get<SkeletonAnimation>();
  co_await figure->Play(EAnimation::Caught);
  co_await Tween(this).Scale(0, POP_TIME);

  PlayEffect("eff_success");
  _successParticle->StartAction(GetNode().Position());
  web->Destroy();
  co_await figure->Loop(EAnimation::Fly);
  // From 1.1 the moth returns at 1.025, 0.95, 0.875 and 0.8; the fifth catch finds 0.8 and leaves
  // it at scale 0, still named Catched.
  if (_currentScale <= SMALLEST_SCALE) co_return;

  PlayEffect("eff_game1_appear");
  _currentScale -= SHRINK_PER_CATCH;
  co_await Tween(this).Scale(_currentScale, POP_TIME).With(Ease::OutBack);

  // Only now can it be caught again, since IsCaught reads this name.
  SetState(EEnemyState::Revive);
  _enemyMoveActionSeq.Play();
  Tweens::Play(GetNode());
}
