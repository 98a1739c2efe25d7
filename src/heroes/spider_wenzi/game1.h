#pragma once

#include "heroes/shared/mini_game.h"

// Nuvaki dangles from a bridge, with moths all round him. The child taps them to net them in
// Wenzi's webs, and then taps Nuvaki to haul him up. The node also carries the pool of webs.
class SpiderWenzi_Game1 final : public MiniGame {
 public:
  enum class EGameKind { SpiderNetShotGame, RopePullGame, CompleteGame };

  static constexpr float LIMIT_ANGLE = 72;
  static constexpr int COMPLETE_CATCHED_COUNT = 30;
  static constexpr float TOUCH_ADDFORCE = 32.5f;
  static constexpr float NUVAKI_HEIGHT_UP = 9.5f;
  static constexpr float COMPLETE_PULL_HEIGHT = 485;

  static inline int EnemyCatchedCnt = 0;  // the moths count themselves

  void Describe(Fields& fields) override;

  EGameKind GameKind() const { return _currentGameKind; }

 private:
  enum class EWenziAnimation { Fly = 1, SitDown, Idle, SpiderShot, CatchRope, PullRope, Happy };
  enum class ENuvakiAnimation { Cry = 1, UnWind, Happy };

  void OnStart() override;
  void OnUpdate() override;
  Routine CoGameLoop();

  void FitRopeToScreen();
  Routine CoSpiderWenziMoveAction();
  Routine CoPeek();
  Routine CoSurriMoveNarration();
  void Aim(Vec2 touchPos);
  void SpiderShot(Vec2 touchPos, float angle);

  Routine CoCompleteCatchedGame();
  Routine CoStartNarration();
  void StartRopePull();
  void RopeAction();
  void SwingRope(float force);
  Routine CoFreeNuvaki();

  Node& Wenzi() const { return _wenziSkeletonAnimation->GetNode(); }
  Node& Nuvaki() const { return _nuvakiSkeletonAnimation->GetNode(); }

  Ref<SkeletonAnimation> _wenziSkeletonAnimation;
  Ref<SkeletonAnimation> _nuvakiSkeletonAnimation;  // hinged to the rope; his child 0 hides its end
  Ref<Node> _spiderParentTransform;
  Ref<Particles> _successParticle, _heartParticle;
  Ref<Node> _rope;
  Vec2 _spiderMakePos{640, 515};

  EGameKind _currentGameKind = EGameKind::SpiderNetShotGame;
  bool _isRescueStarted = false;
};
