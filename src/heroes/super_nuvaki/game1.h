#pragma once

#include <array>
#include <vector>

#include "heroes/shared/mini_game.h"
#include "heroes/super_nuvaki/sky.h"
#include "toolkit/objects/object_pooling.h"

// Super Nuvaki flies up through the sky and gathers strength from the suns that the child taps.
// A grumpy one hurts. Twice a big sun comes, which takes eight taps and counts for three.
class SuperNuvaki_Game1 final : public MiniGame {
 public:
  static constexpr int SUN_COMPLETE_COUNT = 28;
  static constexpr int BIG_SUN_TAP_COMPLETE_COUNT = 8;

  void Describe(Fields& fields) override;

  int SunCount() const { return _sunCount; }
  int GameStep() const { return _sky.FloorsLeftBehind(); }

 private:
  // The counts at which the next good sun changes the floor.
  enum class EGameStep { One = 0, Two = 7, Three = 16, End = 27 };
  enum class ESunHeight { Down, Middle, Up, Size };
  enum class EHeroAnimation { Fly = 1, GoodSun, BigSun, Hurt, Rocket };

  void OnStart() override;
  Routine CoNextStep();
  void FloorJudge();
  Routine CoCompleteGame();

  Routine CoMakeSun();
  void LaunchSun(ESunHeight lane, bool fromTheLeft);
  void SunInitialize(Ref<Node> sun, bool touched);
  Routine CoSunTapAction(Ref<Node> sun);
  Routine CoTakeGoodSun(Ref<Node> sun);
  Routine CoTakeBadSun(Ref<Node> sun);
  void PutAway(Ref<Node> sun);

  void CreateBigSun();
  void BigSunTap(Ref<Node> bigSun);
  Routine CoBigSunSuccess(Ref<Node> bigSun);
  void RemakeSun(Ref<Node> bigSun);

  void JumpIntoHero(Ref<Node> sun, float seconds);
  void Collect(int units, EHeroAnimation reaction);

  SuperNuvaki_Sky _sky;
  Ref<SkeletonAnimation> _superNuvakiCharacter;  // with a SkeletalAnimation and a GameGauge
  Ref<ObjectPooling> _sunObjectPooling;
  Ref<Node> _sunParentTransform;  // at the screen's centre
  std::vector<Vec2> _wavePositions, _tonadoPositions;
  Ref<Particles> _successParticle, _successParticleBigSun, _failParticle, _fullParticle, _characterEndEffect;

  int _sunCount = 0;
  int _bigSunTapCount = 0;
  std::array<bool, static_cast<int>(ESunHeight::Size)> _sunCreateYPosExist{};  // a sun flies in that lane
  Ref<Image> _characterGauge;
};
