#pragma once

#include "engine/prelude.h"

// Shows a hint picture, such as an arrow, and repeats one motion on it until it is stopped.
//
//   button->Add<HintImageAction>()->CreateHint({.imageName = "arrow_2", .position = {0, 120}}).StartAction();
class HintImageAction final : public Component {
 public:
  enum class EType { JumpAction, MoveAction, RotateAction, VerticalFillMethodAction, HorizontalFillMethodAction };
  static constexpr float DEFAULT_TIME = 1;
  static constexpr float DEFAULT_JUMP_HEIGHT = 75;

  // Scene data writes each of these with a leading underscore.
  struct Settings {
    std::string imageName;  // under Images/Common; not needed when scene data gives a _hintObject
    EType type = EType::JumpAction;
    Vec2 position{};            // the picture's home
    float time = DEFAULT_TIME;  // of one motion
    float waitTime = 0;         // the rest after it
    bool isFade = false;        // fade in and out instead of switching
    float jumpHeight = DEFAULT_JUMP_HEIGHT;
    Vec2 movePos{};        // the far end of a move
    int isFillOrigin = 0;  // 0 fills from the bottom or left, 1 from the top or right
  };

  void Describe(Fields& fields) override;
  HintImageAction& CreateHint(Settings hint);

  void StartAction();
  void StopAction();

  Settings settings;

 private:
  Routine CoHintAction();
  void Show();
  Routine CoStartMotion();  // ends when its last stroke begins

  Ref<Node> _hintObject;
  TweenHandle _fade;
};
