#pragma once

#include <array>

#include "heroes/shared/mini_game.h"

// An alien hides in each of six planets. The child taps one planet after another until it cracks
// and then bursts; the last one holds the king, whom Surri chases into the next game.
class CaptainSurri_Game2 final : public MiniGame {
 public:
  static constexpr int END_GAME_STEP = 6;

  enum EPlanetStep { Normal, Broken, Enemy };  // a planet's children

  void Describe(Fields& fields) override;

  int GameStep() const { return _currentGameStep; }
  int TapCount() const { return _currentTapCount; }

 private:
  enum class ESurriAnimation { Idle = 1, Fly, Attack, Happy, Scared };
  enum class EEnemyAnimation { Laugh = 1, Tease };
  using PlanetPositions = std::array<Vec2, END_GAME_STEP>;

  void OnStart() override;
  Routine CoGameLoop();
  Routine CoMoveNextPlanet();
  Routine CoPlanetScaleAction();

  void PlanetTap();
  Routine CoAttackAction();
  Routine CoPlanetTap();
  Routine CoExplosionPlanet();
  Routine CoCompleteGame();

  Ref<Node> CurrentPlanet() const { return _planetParentTransform->Child(_currentGameStep); }
  void FadeBridge();
  void ShowEffect(Ref<SkeletonAnimation> effect, const PlanetPositions& positions, int clip);

  Ref<SkeletonAnimation> _surriSkeletonAnimation, _explosionEffect, _brokenEffect;
  Ref<Particles> _successParticle;
  PlanetPositions _surriMoveNextPlanetPositions{}, _brokenEffectPositions{}, _explosionEffectPositions{};
  Ref<Node> _scaleLoopParentTransform, _planetParentTransform, _starParentTransform;
  Ref<Node> _bridgeParentTransform;  // the trail that leads to each planet
  Ref<Node> _shootingGame;

  int _currentGameStep = 0;
  int _currentTapCount = 0;
  Vec2 _planetRest{};  // where the current planet hangs when it is not shaking
};
