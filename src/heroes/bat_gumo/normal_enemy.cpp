/*
 * Runs one target of the throwing game from its appearance to its removal. After a short random
 * delay it either ducks and leaves, or pops up, becomes hittable and swings from side to side
 * until a star touches it. Both ways end in CoReCreateEnemy, which gives up its building and its
 * kind in BatMan_Game3 before it destroys the node.
 */
#include "heroes/bat_gumo/normal_enemy.h"

#include "heroes/bat_gumo/game3.h"
#include "heroes/bat_gumo/peekaboo.h"
#include "toolkit/objects/skeletal_animation.h"

namespace {

constexpr float SWING_DISTANCE = 120;

struct Friend {
  BatMan_Game3::EEnemy kind;
  std::string_view hello, ouch;
};

constexpr std::array<Friend, 3> FRIENDS{{
    {BatMan_Game3::Nuvaki, "eff_nuvaki_joy01", "eff_nuvaki_surprised01"},
    {BatMan_Game3::Surri, "narr_batgumo_game2_2_09", "narr_batgumo_game2_2_10"},
    {BatMan_Game3::Tavo, "narr_batgumo_game2_2_11", "narr_batgumo_game2_2_12"},
}};
constexpr Friend STRANGER{BatMan_Game3::Tavo, "", ""};

const Friend& FriendNamed(std::string_view name) {
  const auto found = std::ranges::find_if(
      FRIENDS, [name](const Friend& each) { return name.find(EnumName(each.kind)) != std::string_view::npos; });
  return found == FRIENDS.end() ? STRANGER : *found;
}

// The key's prefix picks how it is played; a key with neither prefix plays nothing.
void Say(std::string_view key) {
  if (key.starts_with("narr_")) PlayNarration(key);
  if (key.starts_with("eff_")) PlayEffect(key);
}

}  // namespace

void NormalEnemy::Describe(Fields& fields) { fields.Required("_gumoAnimation", _gumoAnimation); }

void NormalEnemy::OnStart() {
  _enemyName = GetNode().Name();
  StartRoutine(&NormalEnemy::CoEnemyApearAction);
}

Routine NormalEnemy::CoEnemyApearAction() {
  co_await Wait(Random::Range(0.25f, 1.0f));
  if (Random::Range(0, 2) == 0) {
    co_await CoDuck(GetNode());
    StartRoutine(&NormalEnemy::CoReCreateEnemy);
    co_return;
  }
  Say(FriendNamed(_enemyName).hello);
  co_await CoPopUp(GetNode());
  GetNode().Get<BoxCollider>()->SetEnabled(true);
  StartRoutine(&NormalEnemy::CoMoveAction);
}

Routine NormalEnemy::CoMoveAction() {
  for (;;) {
    ChooseMove();
    const float seconds = Random::Range(0.5f, 1.0f);
    const float distance = IsMovingLeft() ? -_moveDistance : _moveDistance;
    if (_currentMoveState == EMove::Left || _currentMoveState == EMove::Right) {
      Tween(this).MoveX(distance, seconds).Relative();
    } else {
      const auto power = static_cast<float>(Random::Range(15, 40));
      Tween(this).Jump({distance, 0}, power, Random::Range(1, 3), seconds).Relative().With(Ease::Flash);
    }
    GetNode().Get<SkeletonAnimation>()->Loop(IsMovingLeft() ? EAnimation::LeftMove : EAnimation::RightMove);
    // Equal to the tween's length, so the next relative move begins where this one ended.
    co_await Wait(seconds);
    if (Random::Range(0, 2) == 0) co_await Wait(Random::Range(0.5f, 1.5f));
  }
}

// Any move at first, and then always back the other way.
void NormalEnemy::ChooseMove() {
  // The upper end is exclusive. From None the draw is 1 to 4; after a left move it is 3 or 4,
  // after a right one 1 or 2. With 60 first and 120 afterwards, it swings between 60 left and 60
  // right of its start.
  EMove first = EMove::Left, end = EMove::Size;
  if (_currentMoveState != EMove::None) {
    _moveDistance = SWING_DISTANCE;
    (IsMovingLeft() ? first : end) = EMove::Right;
  }
  _currentMoveState = static_cast<EMove>(Random::Range(static_cast<int>(first), static_cast<int>(end)));
}

void NormalEnemy::OnContactEnter(Collider& other) {
  if (!IsShuriken(other)) return;
  Say(FriendNamed(_enemyName).ouch);
  // The routine stops before its tweens are killed, so it can't start another, and the collider
  // goes off so that a second star can't set off the crying again.
  StopRoutine(&NormalEnemy::CoMoveAction);
  Tweens::Kill(GetNode());
  GetNode().Get<BoxCollider>()->SetEnabled(false);
  StartRoutine(&NormalEnemy::CoLeaveCrying);
}

Routine NormalEnemy::CoLeaveCrying() {
  const Ref<SkeletonAnimation> skeleton = GetNode().Get<SkeletonAnimation>();
  const bool isLeft = GetNode().Parent()->X() < DESIGN_CENTER.x;
  CheerGumo(*_gumoAnimation, isLeft);
  skeleton->Play(IsMovingLeft() ? EAnimation::LeftCry : EAnimation::RightCry);
  co_await CoReel(GetNode(), isLeft);
  // Not awaited: the 0.25 s fade ends within the 0.5 s or more that CoReCreateEnemy waits before
  // it destroys the node.
  SkeletalAnimation::Fade(skeleton, 0, 0.25f);
  StartRoutine(&NormalEnemy::CoReCreateEnemy);
}

Routine NormalEnemy::CoReCreateEnemy() {
  co_await Wait(Random::Range(0.5f, 1.5f));
  BatMan_Game3::isBuildingExist.FreeNamed(GetNode().Name());
  BatMan_Game3::isEnemyExist.Free(FriendNamed(_enemyName).kind);
  GetNode().Destroy();
}
