/*
 * Takes one occupant of a hole from its draw to its removal. OnStart picks a character and starts
 * the move routine, which peeps, jumps or does both, then sinks and calls Leave. A contact swaps
 * that routine for the struck one, which ends in Leave too. The finale, noticed in OnUpdate, stops
 * the routines and destroys the node. The friends and holes in use are recorded in the game's
 * shared state, which Leave releases.
 */
#include "heroes/thor_tavo/hole_monster.h"

#include "engine/render/sprite_mask.h"
#include "heroes/thor_tavo/game2.h"

namespace {

using Host = ThorTavo_Game2;

constexpr float HOP_TIME = 0.25f;
constexpr float HOP_POWER = 10;
constexpr float PEEP_HEIGHT = 65;
constexpr float RISE_AFTER_PEEP = 85;
constexpr float JUMP_HEIGHT = 140;
constexpr int WIGGLES = 3;
constexpr float WIGGLE_TIME = 0.15f;
constexpr float EAZY_OPEN_TIME = 1.5f;
constexpr float HASTE_PER_LEVEL = 0.2f;

constexpr Vec2 PARTICLE_OFFSET{0, 125};  // from the hole
constexpr float SQUASH_TIME = 0.075f;

bool IsFinale() { return Host::_currentLevel == Host::ELevel::Final; }

}  // namespace

void ThorTavo_HoleMonster::OnStart() {
  _selectedCharacterNum = DrawCharacter();
  _monster = GetNode().Child(_selectedCharacterNum);
  const int aboveGround = GetNode().Parent()->Get<SpriteMask>()->layer;
  for (const EImage image : {idle, hit, scared}) {
    _monster->Child(image)->Get<Renderer>()->SetMask(MaskMode::Inside, aboveGround);
  }
  _monster->SetActive(true);

  // Returning before _collider is set is what spares an occupant made in the finale: OnUpdate
  // passes over one whose _collider is empty.
  if (IsFinale()) return ShowImage(scared);
  if (!IsMonster()) Host::isETCCharacterExist.Take(_selectedCharacterNum);
  _collider = _monster->Child(collider);
  StartRoutine(&ThorTavo_HoleMonster::CoMonsterMoveAction);
}

int ThorTavo_HoleMonster::DrawCharacter() const {
  // Draws again while the result is a friend that is already out; monsters may repeat. In the
  // finale the range starts at FRIEND_COUNT, so the first draw is accepted.
  for (;;) {
    const int character = Random::Range(IsFinale() ? Host::FRIEND_COUNT : 0, GetNode().ChildCount());
    if (character >= Host::FRIEND_COUNT || !Host::isETCCharacterExist[character]) return character;
  }
}

bool ThorTavo_HoleMonster::IsMonster() const { return _monster->HasTag(ETag::Collect); }

void ThorTavo_HoleMonster::ShowImage(EImage shown) {
  for (const EImage image : {idle, hit, scared}) _monster->Child(image)->SetActive(image == shown);
}

void ThorTavo_HoleMonster::LookStruck() { ShowImage(hit); }

// Popping up

Routine ThorTavo_HoleMonster::CoMonsterMoveAction() {
  // The draw includes Size, which makes the plain jump twice as likely as the others.
  const auto pattern =
      std::min(static_cast<EState>(Random::Range(0, static_cast<int>(EState::Size) + 1)), EState::JumpUp);
  if (pattern == EState::JumpUp) {
    co_await CoJumpOut(JUMP_HEIGHT);
  } else {
    co_await CoPeep();
    // Hops are relative, so this one ends at 65 + 85 = 150, a little above the 140 of a plain
    // jump.
    if (pattern == EState::YariGariAndUp) co_await CoJumpOut(RISE_AFTER_PEEP);
  }
  // Undoes the hops by going back to height 0. The wait of 0.5 s covers the longer of the two
  // tweens.
  Tween(this).MoveY(0, pattern == EState::JumpUp ? 0.5f : 0.25f).With(Ease::OutBack);
  co_await Wait(0.5f);
  Leave();
}

Wait ThorTavo_HoleMonster::Hop(float height) {
  Tween(this).Jump({0, height}, HOP_POWER, 1, HOP_TIME).Relative();
  return Wait(HOP_TIME);
}

Routine ThorTavo_HoleMonster::CoPeep() {
  co_await Hop(PEEP_HEIGHT);
  Tween(this).PunchPosition({.offset = {0, 10}, .vibrato = 0}, WIGGLE_TIME).With(Ease::OutBack).Loops(WIGGLES);
  co_await Wait(WIGGLES * WIGGLE_TIME);
}

Routine ThorTavo_HoleMonster::CoJumpOut(float height) {
  if (IsMonster()) PlayEffect("narr_thortavo_game2_08", 1);
  PlayEffect("eff_game2_pop");
  co_await Hop(height);

  // Turned on once the hop has landed. At a level value of 2 it stays on for 1.5 - 0.2 * 2 = 1.1
  // s, unless a contact comes first.
  _collider->SetActive(true);
  co_await Wait(EAZY_OPEN_TIME - HASTE_PER_LEVEL * static_cast<float>(Host::_currentLevel));
  _collider->SetActive(false);
}

void ThorTavo_HoleMonster::Leave() {
  if (!IsMonster()) Host::isETCCharacterExist.Free(_selectedCharacterNum);
  Host::isExist.FreeNamed(GetNode().Name());
  GetNode().Destroy();
}

// Being struck. The holes lie so far apart that only the hammer can touch an occupant.

void ThorTavo_HoleMonster::OnContactEnter(Collider& /*other*/) {
  // Otherwise the move routine would go on to call Leave in the middle of the struck routine.
  StopRoutine(&ThorTavo_HoleMonster::CoMonsterMoveAction);
  StartRoutine(&ThorTavo_HoleMonster::CoMonsterDeadAction);
  PlayEffect("narr_thortavo_game2_03", 1);

  if (IsMonster()) {
    PlayEffect("eff_game2_punch");
    PlayEffect("narr_thortavo_game2_07");
    Log::Info("Success action");
    // COMPLETE_HIT_COUNT is a float, so this adds about 0.038 and not an integer 0; 26 struck
    // monsters add up to about 1.
    Host::currentGauge += 1 / COMPLETE_HIT_COUNT;
  } else {
    PlayEffect("eff_game2_punchfail");
    PlayEffect(_monster->Name() == "0" ? "narr_thortavo_game2_05" : "narr_thortavo_game2_06");
  }
  const Ref<Particles> particle = IsMonster() ? Host::successParticle : Host::failParticle;
  particle->StartAction(particle->GetNode().ToLocal(GetNode().Parent()->ToWorld(PARTICLE_OFFSET)));
  Tween(Host::gaugeBar).Fill(Host::currentGauge, 0.25f);
}

Routine ThorTavo_HoleMonster::CoMonsterDeadAction() {
  const Ref<Node> holes = GetNode().Parent()->Parent();
  Tween(holes->Parent()).ShakePosition({.strength = {5.5f, 7.5f}}, 0.5f);
  _collider->SetActive(false);
  if (IsMonster()) {
    Tween(_monster).ScaleY(0.75f, SQUASH_TIME);
    Tween(_monster).MoveY(-25, SQUASH_TIME);
  }
  LookStruck();
  co_await Wait(0.5f);

  Tween(this).MoveY(0, 1);
  // The sinking takes 1 s of this, so the occupant stays down for 0.5 s before it is destroyed.
  co_await Wait(1.5f);
  Leave();
}

// Making room for the finale

void ThorTavo_HoleMonster::OnUpdate() {
  if (!IsFinale() || _isFinalStep || !_collider) return;
  _isFinalStep = true;
  StopAllRoutines();
  StartRoutine(&ThorTavo_HoleMonster::CoFinalStepInitailize);
}

Routine ThorTavo_HoleMonster::CoFinalStepInitailize() {
  // Has to come before MoveY, or it would end the new tween along with the old ones.
  Tweens::Kill(GetNode());
  Tween(this).MoveY(0, 0.25f).With(Ease::OutBack);
  co_await Wait(0.25f);
  GetNode().Destroy();
}
