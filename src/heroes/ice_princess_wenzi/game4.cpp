/*
 * Plays the scene around the sticker board: the two friends walk towards each other, the board
 * opens, and its callbacks bring cheers and then the ending. The ending swaps the ravine for the
 * castle under a bridge effect in slow motion, and lets both walk up to meet. Narration runs in
 * routines of its own, so it doesn't hold up the movement.
 */
#include "heroes/ice_princess_wenzi/game4.h"

#include "heroes/ice_princess_wenzi/figures.h"
#include "heroes/shared/game_speed.h"

using namespace IceFigures;

namespace {

constexpr float WALK_IN_DISTANCE = 250;
constexpr float WALK_IN_TIME = 2;
constexpr float SLOW_MOTION = 0.2f;
constexpr float CASTLE_WALK_TIME = 4;

enum class EBridgeAnimation { Gather = 1, Reveal };

// Over the bridge, in the space of the two friends' parent.
const TweenPath WENZI_PATH{{{243.85999f, 430.25f}, {439.22998f, 516.42f}, {590.08f, 530.93f}}};
const TweenPath SURRI_PATH{{{1112.91f, 390.93f}, {975.03f, 466.699f}, {856.19f, 507.8f}, {729.754f, 530.62f}}};

}  // namespace

void IcePrincessWenzi_Game4::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_fullParticleSkeletonAnimation", _fullParticleSkeletonAnimation);
  fields.Required("_wenziSkeletonAnimation", _wenziSkeletonAnimation);
  fields.Required("_surriSkeletonAnimation", _surriSkeletonAnimation);
  fields.Required("_bridgeEffectAnimation", _bridgeEffectAnimation);
  fields.Required("_castleObj", _castleObj);
  fields.Required("_stickerObjs", _stickerObjs);
  fields.Required("background", background);
  fields.Operation("StickerAttachCallBack", &IcePrincessWenzi_Game4::StickerAttachCallBack);
  fields.Operation("CompleteGameCallBack", &IcePrincessWenzi_Game4::CompleteGameCallBack);
}

void IcePrincessWenzi_Game4::OnStart() {
  PlayMusic("music_10");
  StartRoutine(&IcePrincessWenzi_Game4::CoGameLoop);
}

void IcePrincessWenzi_Game4::OnUpdate() {
  if (TouchBegan()) ShowLiftedTapParticle();
}

Routine IcePrincessWenzi_Game4::CoGameLoop() {
  LockTouch();
  HideCelebration(_fullParticleSkeletonAnimation);
  LiftAboveBanner({GetNode()});
  co_await Wait(ENTRANCE_DELAY);

  PlayEffect("eff_game4_footstep");
  StartRoutine(&IcePrincessWenzi_Game4::CoStartNarration);
  _surriSkeletonAnimation->Loop(ESurriAnimation::Walk);
  Tween(_surriSkeletonAnimation).MoveX(-WALK_IN_DISTANCE, WALK_IN_TIME).Relative();
  // CoWalkIn takes a target x, so the distance is added to where Wenzi stands: from 100 she would
  // go to 350. Surri moves by the same distance the other way in the same time.
  co_await CoWalkIn(_wenziSkeletonAnimation, _wenziSkeletonAnimation->GetNode().X() + WALK_IN_DISTANCE, WALK_IN_TIME);

  // Only Wenzi is handed to CoWalkIn, so Surri's walk loop is ended here.
  _surriSkeletonAnimation->Loop(ESurriAnimation::Idle);
  // The board appears and touch opens only when both have arrived.
  _stickerObjs->SetActive(true);
  UnlockTouch();
}

Routine IcePrincessWenzi_Game4::CoStartNarration() {
  co_await NextFrame();
  PlayEffect("narr_iceprincesswenzi_game4_02");
}

void IcePrincessWenzi_Game4::StickerAttachCallBack() {
  _wenziSkeletonAnimation->Play(EAnimation::Happy).ThenLoop(EAnimation::Idle);
  _surriSkeletonAnimation->Play(ESurriAnimation::HappyAndWalk).ThenLoop(ESurriAnimation::Idle);
}

void IcePrincessWenzi_Game4::CompleteGameCallBack() {
  // Locked here and not after the first wait, so that no touch gets in during that second.
  LockTouch();
  StartRoutine(&IcePrincessWenzi_Game4::CoCompleteGame);
}

Routine IcePrincessWenzi_Game4::CoCompleteGame() {
  co_await Wait(1);
  SetGameSpeed(SLOW_MOTION);
  StartRoutine(&IcePrincessWenzi_Game4::CoEndNarration);
  PlayEffect("eff_game4_end");
  _bridgeEffectAnimation->Play(EBridgeAnimation::Gather).Then(EBridgeAnimation::Reveal);
  co_await Wait(0.5f);

  // The three switches have no wait between them, so no frame shows the board or the ravine
  // together with the castle.
  background->SetActive(false);
  _stickerObjs->SetActive(false);
  _castleObj->SetActive(true);
  co_await Wait(0.5f);

  // Normal speed has to come back before the walk, and before the game ends, as nothing later in
  // this routine restores it.
  SetGameSpeed(1);
  _wenziSkeletonAnimation->Loop(EAnimation::Walk);
  _surriSkeletonAnimation->Loop(ESurriAnimation::Walk);
  Tween(_wenziSkeletonAnimation).Follow(WENZI_PATH, CASTLE_WALK_TIME);
  Tween(_surriSkeletonAnimation).Follow(SURRI_PATH, CASTLE_WALK_TIME);
  co_await Wait(CASTLE_WALK_TIME);

  _wenziSkeletonAnimation->Loop(EAnimation::Happy);
  _surriSkeletonAnimation->Loop(ESurriAnimation::HappyAndWalk);
  co_await Wait(0.75f);
  ShowCelebration(_fullParticleSkeletonAnimation);
  co_await Wait(2);
  EndGame();
}

Routine IcePrincessWenzi_Game4::CoEndNarration() {
  co_await NextFrame();
  // Awaited, so the second line follows the first and doesn't cut into it.
  co_await Narrate("narr_iceprincesswenzi_game4_04");
  PlayNarration("narr_iceprincesswenzi_game4_06");
}
