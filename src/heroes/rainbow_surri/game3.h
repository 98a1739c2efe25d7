#pragma once

#include <array>

#include "heroes/shared/mini_game.h"

// Surri brews the rainbow potion. The child taps the bottles to pour them, drags five materials
// into the pot, and stirs until the gauge is full. Stirring is in game3_stirring.cpp.
class RainbowSurri_Game3 final : public MiniGame {
 public:
  enum class EStep { None, PotInWater, PotInMaterial, PotRolling };

  static constexpr int PICKED_MATERIAL_SORTING_ORDER = 55;
  static constexpr int DEFAULT_MATERIAL_SORTING_ORDER = 6;
  static constexpr int MATERIAL_TOTAL_COUNT = 5;
  static constexpr float CHANGEPOSCHECK = 0.2f;  // a sideways move beyond this is a stir
  static constexpr int STIRS_TO_FINISH = 700;    // one a frame at most
  static constexpr Vec2 POT_CENTER{758, 326};

  void Describe(Fields& fields) override;

  // For scene data to bind. The last four do nothing while no material is picked.
  void PotInWaterBottleTouchCompleteCallBack();
  void PotInMaterialProgressCallBack(Ref<Node> material);
  void PotInMaterialFailCallBack();
  void PotInMaterialCompleteCallBack();
  void PotInMaterialHintStartCallBack();
  void PotInMaterialHintStopCallBack();

  EStep CurrentStep() const { return _currentStep; }
  int BottlesPoured() const { return _currentSubStep; }
  int MaterialsInPot() const { return _currentMaterialCnt; }
  int Stirs() const { return _stirCount; }

 private:
  enum class EBottleAnimation { Idle = 1, Openned, PourInPot, CompletePour };  // four for each bottle
  enum class ESurriAnimation { Idle = 1, CheerUp, Amazing, Happy };
  enum ESlotChild { Basket, Material, PotCopy };

  void OnStart() override;
  void OnUpdate() override;
  Routine CoNextStep();
  Routine CoBringFirstBottle();
  Routine CoLowerTray();
  Routine CoLightFire();
  void Rejoice();
  Routine CoChangeBottleAction();

  Routine CoPotInWaterBottleTouchCompleteCallBack();
  int BottleClip(EBottleAnimation animation) const;
  void FadeBottleIn(float seconds);

  RoutineHandle& PulseOf(Ref<Node> material);
  Routine CoMaterialScaleAction(Ref<Node> material);
  Routine CoMaterialHintScaleAction();
  void MaterialShakeAction();

  void MakeGauge();
  Routine CoMaterialPunchScaleAction(Ref<Node> paint);
  Routine CoSpoonJumpAction();
  void Stir();
  void LiftSpoon();
  void MixBowl(Vec2 PotPos);
  void BlendContents();

  Ref<Particles> _successParticle, _successParticle2;
  Ref<SkeletonAnimation> _fullParticle;
  Ref<Node> _materialSourcesParentTransform;  // what is in the pot
  Ref<SkeletonAnimation> _surriSkeletonAnimation, _bottleSkeletonAnimation, _potInWaterSkeletonAnimation;
  Ref<SkeletonAnimation> _fireSkeletonAnimation, _smokeSkeletonAnimation;
  Ref<SkeletonAnimation> _changeSkeletonAnimation, _bottleCompleteSkeletonAnimation;
  Ref<Node> _spoonParentTransform;  // its first child is the part that dips in
  Ref<Node> _potObj;
  Ref<Node> _materialTransform;  // the tray; once lowered, it and its slots lie at the panel's origin
  Ref<Node> _nextGame;
  Vec2 _addSpoonPos{10, 70};

  EStep _currentStep = EStep::None;
  int _currentSubStep = 0;
  Ref<Node> _potInWaterParentTransform;  // a layer for each bottle

  Ref<Node> _currentMaterial;
  Vec2 _startMaterialPos{};
  int _currentMaterialCnt = 0;
  std::array<RoutineHandle, MATERIAL_TOTAL_COUNT> _materialScaleActionRoutine;

  std::optional<Vec2> _beginTouchPos;  // of the last stir
  std::optional<float> _firstAngle;    // the finger's, when it came into the pot
  float _angle = 0;                    // and the contents' at that time
  int _stirCount = 0;
  Ref<Image> _gaugeBar;
};
