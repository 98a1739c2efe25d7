#pragma once

#include "heroes/shared/mini_game.h"

// Rocks and panes of glass fall on Gumo and Blimo, faster and faster, and Robo Nuvaki shoots them
// down wherever the child taps. Its node also has the pool of obstacles and the GameGauge.
class IronNuvaki_Game1 final : public MiniGame {
 public:
  // The progress, which the obstacles add to.
  static inline Ref<Image> gaugeBar;
  static inline float currentHitGauge = 0;

  void Describe(Fields& fields) override;

 private:
  enum class EExtraCharacter { Gumo, Blimo, Size };

  void OnStart() override;
  void OnUpdate() override;
  Routine CoGameLoop();
  Routine CoObstacleDownAction();
  void DropObstacle(EExtraCharacter side);
  Routine CoCompleteGame();
  Routine CoEndNarration();

  Ref<SkeletonAnimation> _nuvakiAnimation;
  Ref<Node> _extraParentTransform;  // the two sides; each holds its friend, then what falls on him
  Ref<Particles> _fullParticle, _full2Particle;
  Event<> _veryScaredEventGumo, _veryScaredEventBlimo;
  Event<> _completeGameEventGumo, _completeGameEventBlimo;

  bool _isCompleteGame = false;
  float _obstacleCreateDelayTime = 2.5f;
};
