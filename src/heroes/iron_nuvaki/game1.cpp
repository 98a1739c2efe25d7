/*
 * Runs the first mini-game as a chain of routines: the hero rises, obstacles drop on a side picked
 * at random until the hit total reaches 1, then the finale plays and the game ends. The total and
 * the bar are static. Obstacles that are shot add to them, OnUpdate watches the total, and the
 * drop routine reads the bar to shorten its gaps, so the bar must exist before the first drop. The
 * friends are told of drops and of the end through events.
 */
#include "heroes/iron_nuvaki/game1.h"

#include "heroes/iron_nuvaki/game1_actor.h"
#include "heroes/iron_nuvaki/game1_extra_character.h"
#include "heroes/iron_nuvaki/game1_obstacle.h"
#include "heroes/shared/squash_and_leap.h"
#include "toolkit/objects/object_pooling.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

using EHeroAnimation = IronNuvaki_Game1_Actor::EAnimation;
using EFriendAnimation = IronNuvaki_Game1_ExtraCharacter::EAnimation;

constexpr int CHILD_SHADOW = 0;
constexpr float HERO_Y = DESIGN_SIZE.y - 509;

constexpr float OBSTACLE_LEFT_DOWN_POSX = 200;
constexpr float OBSTACLE_RIGHT_DOWN_POSX = 1052;
constexpr float OBSTACLE_START_Y = DESIGN_SIZE.y + 200;
constexpr float HASTE_PER_FILL = 7;  // seconds off the gap between two obstacles
// Caps the haste, so the gap shrinks from 2.5 s to 0.8 s and no further. With a quarter of the bar
// filled, 7 * 0.25 = 1.75 is already over the cap.
constexpr float MOST_HASTE = 1.7f;

constexpr SquashAndLeap HERO_EXIT{.squashScale = 0.95f,
                                  .dip = -25,
                                  .squashTime = 0.15f,
                                  .holdTime = 0.7f,
                                  .stretchScale = 1.1f,
                                  .leap = {0, DESIGN_SIZE.y},
                                  .leapTime = 0.2f,
                                  .waitAfter = 0.3f};

Ref<SkeletonAnimation> FriendOn(const Ref<Node>& side) { return side->Child(0)->Get<SkeletonAnimation>(); }

}  // namespace

void IronNuvaki_Game1::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_nuvakiAnimation", _nuvakiAnimation);
  fields.Required("_extraParentTransform", _extraParentTransform);
  fields.Required("_fullParticle", _fullParticle);
  fields.Required("_full2Particle", _full2Particle);
  fields.Required("_veryScaredEventGumo", _veryScaredEventGumo);
  fields.Required("_veryScaredEventBlimo", _veryScaredEventBlimo);
  fields.Required("_completeGameEventGumo", _completeGameEventGumo);
  fields.Required("_completeGameEventBlimo", _completeGameEventBlimo);
}

void IronNuvaki_Game1::OnStart() {
  PlayMusic("music_4");
  StartRoutine(&IronNuvaki_Game1::CoGameLoop);
}

void IronNuvaki_Game1::OnUpdate() {
  MiniGame::OnUpdate();
  if (currentHitGauge < 1 || _isCompleteGame) return;
  // The total stays at 1 or more from here on, so without this flag the finale would start again
  // on each frame.
  _isCompleteGame = true;
  LockTouch();
  StartRoutine(&IronNuvaki_Game1::CoCompleteGame);
}

Routine IronNuvaki_Game1::CoGameLoop() {
  // Being static, the total outlives this object: left over from a finished game, it would make
  // OnUpdate start the finale straight away.
  currentHitGauge = 0;
  LockTouch();
  co_await Wait(1.5f);

  PlayNarration("narr_ironnuvaki_game1_01");
  PlayEffect("eff_game1_nuvakiappear");
  Tween(_nuvakiAnimation).MoveY(HERO_Y, 3).With(Ease::OutSine);
  co_await Wait(3);

  gaugeBar = GetNode().Get<GameGauge>()->MakeAndInGaugeImageReturn();
  Tween(_nuvakiAnimation->GetNode().Child(CHILD_SHADOW)).Fade(1, 0.5f);
  _nuvakiAnimation->Loop(EHeroAnimation::Idle);
  StartRoutine(&IronNuvaki_Game1::CoObstacleDownAction);
  UnlockTouch();
}

Routine IronNuvaki_Game1::CoObstacleDownAction() {
  for (;;) {
    DropObstacle(static_cast<EExtraCharacter>(Random::Range(0, static_cast<int>(EExtraCharacter::Size))));
    co_await Wait(_obstacleCreateDelayTime - std::min(HASTE_PER_FILL * gaugeBar->FillAmount(), MOST_HASTE));
  }
}

void IronNuvaki_Game1::DropObstacle(EExtraCharacter side) {
  const bool isGumo = side == EExtraCharacter::Gumo;
  (isGumo ? _veryScaredEventGumo : _veryScaredEventBlimo).Raise();

  const Ref<Node> parent = _extraParentTransform->Child(static_cast<int>(side));
  const Ref<Node> obstacle = GetNode().Get<ObjectPooling>()->GetObject(parent);
  // Fall moves the obstacle from wherever it stands, so it is first put 200 above the top edge.
  obstacle->SetPosition({isGumo ? OBSTACLE_LEFT_DOWN_POSX : OBSTACLE_RIGHT_DOWN_POSX, OBSTACLE_START_Y});
  obstacle->SetScale(1);
  FriendOn(parent)->Loop(EFriendAnimation::VeryScared);
  obstacle->Get<IronNuvaki_Game1_Obstacle>()->Fall();
}

Routine IronNuvaki_Game1::CoCompleteGame() {
  _soundController->StopAllEffectLoopWithInterval();
  // Dropping stops before the obstacles are gathered below, or one made during the finale would
  // miss its FadeAway.
  StopRoutine(&IronNuvaki_Game1::CoObstacleDownAction);
  _completeGameEventGumo.Raise();
  _completeGameEventBlimo.Raise();
  for (const auto& obstacle : _extraParentTransform->GetAllInChildren<IronNuvaki_Game1_Obstacle>())
    obstacle->FadeAway();

  _fullParticle->StartAction(DESIGN_CENTER);
  _full2Particle->StartAction(DESIGN_CENTER);
  GetNode().Get<GameGauge>()->GaugeDestroy(true);
  // Comes after the complete events, which let the friends end their routines; a waiting
  // CoObstacleLanded could otherwise put VeryScared over Happy.
  for (const Ref<Node>& side : _extraParentTransform->Children()) FriendOn(side)->Loop(EFriendAnimation::Happy);
  StartRoutine(&IronNuvaki_Game1::CoEndNarration);
  PlayEffect("eff_twinkle");
  _nuvakiAnimation->Loop(EHeroAnimation::Happy);
  co_await Wait(4);

  co_await CoSquashAndLeap(_nuvakiAnimation->GetNode(), HERO_EXIT);
  EndGame();
}

Routine IronNuvaki_Game1::CoEndNarration() {
  co_await Wait(0.5f);
  PlayEffect("eff_game2_ironnuvakiend");
}
