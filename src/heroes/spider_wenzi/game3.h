#pragma once

#include "heroes/shared/mini_game.h"

// On the roof, the child taps to throw Wenzi's webs at the goblin and at the bombs that he drops.
// The goblin keeps the score (goblin.h). The node also carries the pool of webs.
class SpiderWenzi_Game3 final : public MiniGame {
 public:
  enum class EFireLocation { None = -1, Left, Right };

  static constexpr Vec2 LEFT_ADD_POS{-45, -62.5f};  // from Wenzi to the hand that throws
  static constexpr Vec2 RIGHT_ADD_POS{35, -52.5f};
  static constexpr float LIMIT_ANGLE = 80;  // she throws only above this

  // The goblin's news, which the game takes in its next frame.
  static inline EFireLocation isBombFire = EFireLocation::None;
  static inline bool isCompleteGame = false;

  void Describe(Fields& fields) override;

 private:
  enum class EWenziAnimation { Fly = 1, SitDown, Idle, RightShot, LeftShot, RightSurprise, LeftSurprise, Happy };

  void OnStart() override;
  void OnUpdate() override;
  Routine CoGameLoop();
  Routine CoStartNarration();
  void Aim(Vec2 touchPos);
  void SpiderShot(Vec2 touchPos, float angle, Vec2 addPos);
  Routine CoCryWenziAction(EFireLocation side);
  Routine CoCompleteGame();

  Ref<SkeletonAnimation> _wenziSkeletonAnimation;  // with an ObjectAction for her entrance
  Ref<SkeletonAnimation> _goblinSkeletonAnimation;
  Ref<Particles> _successParticle;
  Ref<Node> _spiderParentTransform;

  Ref<Node> _bigSpider;
};
