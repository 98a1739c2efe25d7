#pragma once

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "shell/popup_panel.h"

// Leads a hero's scene from its opening through its games to its ending. Each hero has a subclass.
class GameManager : public Component {
 public:
  enum class EGameStep { OP, One, Two, ED };

  static constexpr Vec2 FadeInOutCirclePos{0, 0};

  // The opening, the first game and the last game raise this when they are done.
  static inline Event<> GameEndCallBackEvent;

  void Describe(Fields& fields) override;

  Ref<Node> GameTransformPanel() const { return _gameTransformPanel; }
  Ref<Node> UITransformPanel() const { return _UITransformPanel; }

  // For scene data to bind
  void HomeButtonCallBack();       // straight to the main scene
  void TimeScaleButtonCallBack();  // a speed test: normal speed, or five times that

 protected:
  void OnStart() override { GameInitSetting(); }
  void OnUpdate() override;
  void GameInitSetting();

 private:
  void GameEndCallBack();
  Routine CoGameEndCallBack();

  Ref<Node> _gameTransformPanel, _UITransformPanel;
  Ref<Node> _openning, _gameOne, _gameTwo, _endding;
  Ref<Node> _gameThree;  // the last game, when game two hands over to others
  Ref<CustomButton> _homeButton;
  Ref<Node> Timescalebutton;
  Ref<Text> popupTxt;
  Ref<PopUpPanel> _popupPanel;
  EGameStep _currentGameStep = EGameStep::OP;
};
