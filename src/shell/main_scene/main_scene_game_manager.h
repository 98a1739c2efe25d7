#pragma once

#include <vector>

#include "core/shell_state.h"
#include "engine/ui/image.h"
#include "shell/main_scene/hero_ring.h"
#include "toolkit/effects/particles.h"
#include "toolkit/widgets/colldier_touch_detector.h"

// The hero carousel. The child drags or flings the ring, taps beside its middle, or presses an arrow
// or a portrait; the ring then settles with one hero on the stage, and the start button plays that hero.
class MainSceneGameManager final : public Component, public CarouselState {
 public:
  void Describe(Fields& fields) override;

  void SelectedMiniCharacter(int index);
  void PrevOrNextBtnCall(bool isNext);

  // Leaves for the scene of the hero in the middle.
  void GameStart();

  // Stops the carousel and forgets its state, for a main scene that is about to begin afresh.
  void Reset();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void Setting();
  void StartMusic();
  bool IsBlocked() const;
  int CenterIndex() const { return _characterInOrderList->at(HeroRing::CENTER_ELEMENT_VALUE); }
  void CheckedCenterPos();
  void MarkIcon(int index);
  void ShowStartButton();

  // A finger on the ring
  void TouchedArea();
  void DragAction();
  void SlideAction();
  void DragOrSlideCondition();
  void DropTouchListeners();
  void SetControlsCatching(bool catches);
  Routine SlideTimeCheckAction();

  // Turning and settling
  void PrevOrNextBtn(bool isNext);
  void Roulette(float pow);
  Routine JointAction(float time);
  Routine CharacterStoppedCheck();
  Playback ChangeAnimation();

  Routine GameStartRoutine();
  static void LoadCompleteScene();

  Ref<Node> characterObjPanel;                // takes the ring's touches; its first child holds the figures
  Ref<Node> selectedCharacterPanelTransform;  // holds the portraits
  Ref<Node> selectedCharacterLineObj;         // the frame round the chosen portrait
  Ref<Node> gameStartBtn;
  Ref<Node> _startCover;
  Ref<Node> gameMainPanelTransform;
  Ref<Node> UIFrontPanelTransform;

  // The controls in these branches let a dragging finger through, so that its release is not lost on them.
  Ref<Node> prevOrNextBtnPanelTransform;
  Ref<Node> VideoPanelTransform;
  std::vector<Ref<Node>> rayCastTargetList;

  HeroRing _ring;
  Ref<Particles> _tapParticle;
  Ref<ColldierTouchDetector> _colliderTouched;
  std::vector<Ref<Image>> _controls;
  RoutineHandle _stoppedCheck;

  bool _isStarted = false;        // a hero has been picked
  bool _isJointed = false;        // the joints hold the ring, so it must not wrap
  int _selectedCharacterNum = 0;  // the hero in the middle, from 0

  Vec2 _touchBeginPos{}, _touchEndPos{};
  float _slideTimeCheckValue = 0;  // where the finger was a moment ago
  std::vector<Vec2> _touchedPosList;
};
