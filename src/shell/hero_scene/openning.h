#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "toolkit/actions/loop_image_action.h"

// How every hero's scene begins. The child answers an alarm by pressing a button, sees what is
// wrong, and then holds a second button until the friend has turned into the hero.
class Openning final : public Component {
 public:
  enum class EGameStep { None = -1, EmergencyAndPressButton, CharacterTransform };

  void Describe(Fields& fields) override;

  EGameStep GameStep() const { return _gameStep; }

  // The present step's button. Its child 0 is the pressed picture and child 1 the released one.
  Ref<Node> Button() const;

  // Bound to the buttons' gestures
  void ButtonPressed();
  void ButtonPressFail();
  void ButtonUpComplete();

 private:
  void OnStart() override;

  Routine CoNextStep();
  Routine CoSirenLoop();
  Routine CoShowEmergency();
  Routine CoShowGetaway();
  Routine CoOpNarration();
  Routine CoFinishTransformation();
  void PlayTransformation();
  void OnGaugeFull();
  void OnTransformSoundEvent(Playback entry, const std::string& name);

  Ref<Node> StepObject() const { return _gameList.at(static_cast<int>(_gameStep)); }
  void AddHint(float heightAboveButton);
  void ShowButtonPressed(bool pressed);

  std::array<Ref<Node>, 2> _gameList;  // by step
  Ref<SkeletonAnimation> _gameStep1_characterAnimation, _gameStep2_characterAnimation;
  Ref<Node> _gameStep1_buttonUpAndDown, _gameStep2_buttonUpAndDown;
  Ref<LoopImageAction> _gameStep2_BackGround, _gameStep2_BackGroundEffect;
  std::vector<Ref<Node>> _objectByHeightOfBannerTransforms;

  EGameStep _gameStep = EGameStep::None;
  Ref<Image> _gauge;
  TweenHandle _gaugeAction;
};
