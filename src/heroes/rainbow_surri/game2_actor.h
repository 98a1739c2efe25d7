#pragma once

#include <array>

#include "heroes/rainbow_surri/game2.h"
#include "toolkit/gesture/user_input_gesture_action.h"

// Surri on her broom, dragged about by the child. Each bubble that she touches goes into the bottle
// of its colour, and a crow stuns her. Her node carries her figure, her collider and the drag.
class RainbowSurri_Game2_Actor final : public Component {
 public:
  enum EColor { Green, Blue, Red };
  enum EGauge { Top, Bottle, Water, Complete };  // a bottle's children

  static constexpr int BUBBLE_PANG_SORTINGORDER = 100;

  void Describe(Fields& fields) override;

  // For scene data to bind
  void CompleteGameCallBack();
  void ProgressCallBack();  // she is picked up
  void FailCallBack();      // and let go

  float BottleFill(EColor color) const { return BottlePart(color, Water)->Get<Image>()->FillAmount(); }
  static EColor ColorOf(const Node& bubble);

 private:
  enum class EAnimation { None, HappyFly, NormalFly, Cry, Happy };

  void OnStart() override;
  void OnContactEnter(Collider& other) override;
  bool IsStunned() const { return GetNode().HasTag(ETag::Wrong); }
  void Loop(EAnimation animation) { GetNode().Get<SkeletonAnimation>()->Loop(animation); }
  Ref<UserInputGestureAction> Drag() const { return GetNode().Get<UserInputGestureAction>(); }
  Ref<Node> BottlePart(EColor color, EGauge part) const { return _gaugeParentTransform->Child(color)->Child(part); }

  Routine CoBubblePang(Ref<Node> bubble);
  Routine CoDropIntoBottle(Ref<Node> bubble, EColor color);
  Routine CoCloseBottle(EColor color);
  Routine CoCrashBird(Ref<Node> bird);
  Routine CoEnemyNarration();
  Routine CoCompleteGame();

  Ref<Node> _gaugeParentTransform;  // a bottle for each colour, all at the panel's origin
  std::array<Event<>, RainbowSurri_Game2::BUBBLE_COUNT> _bubbleCompleteEvent;
  Ref<SkeletonAnimation> _bubbleInSkeletonAnimation;
  Ref<Node> _nextGame, _currentGame;
  Ref<SoundController> _soundController;
  UserInputGestureAction::Area _successCollectAreaPos{100, 1000, 100, 445};

  bool _isGameEnd = false;
  RoutineHandle _crashBirdRoutine;
};
