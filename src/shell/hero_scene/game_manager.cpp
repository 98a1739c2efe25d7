/*
 * Steps a hero's scene forward each time the shared end event is raised. A raise advances the step
 * counter at once and starts a circle transition, and a routine then swaps the active nodes after
 * the same length of time. The popup, the home button and the test speed work beside this and do
 * not touch the step.
 */
#include "shell/hero_scene/game_manager.h"

#include "core/util.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "shell/scene_entry.h"
#include "toolkit/effects/transition_image_action.h"

namespace {

constexpr float IRIS_TIME = 1;
constexpr float TEST_SPEED = 5;

}  // namespace

void GameManager::Describe(Fields& fields) {
  fields.Required("_gameTransformPanel", _gameTransformPanel);
  fields.Required("_UITransformPanel", _UITransformPanel);
  fields.Required("_openning", _openning);
  fields.Required("_gameOne", _gameOne);
  fields.Required("_gameTwo", _gameTwo);
  fields.Optional("_gameThree", _gameThree);
  fields.Required("_endding", _endding);
  fields.Required("_homeButton", _homeButton);
  fields.Optional("Timescalebutton", Timescalebutton);
  fields.Required("popupTxt", popupTxt);
  fields.Required("_popupPanel", _popupPanel);
  fields.Operation("HomeButtonCallBack", &GameManager::HomeButtonCallBack);
  fields.Operation("TimeScaleButtonCallBack", &GameManager::TimeScaleButtonCallBack);
}

void GameManager::GameInitSetting() {
  // The text from the scene stays when there is no popup text to replace it.
  popupTxt->text = Util::GetInstance().PopupText(POPUP_TEXT::ReturnMainScene).value_or(popupTxt->text);
  GameEndCallBackEvent.Add(this, &GameManager::GameEndCallBack);
  _homeButton->onRectInTouchClick.Add(this, [this] { _popupPanel->ShowingPopUpChange(); });
}

void GameManager::OnUpdate() {
  if (Input::BackKeyWentDown()) _popupPanel->ShowingPopUpChange();
}

void GameManager::GameEndCallBack() {
  // Nothing checks who raised the event, so each stage must raise it exactly once: three raises
  // lead from OP through One and Two to ED.
  _currentGameStep = static_cast<EGameStep>(static_cast<int>(_currentGameStep) + 1);
  PlayCircleTransition(this, FadeInOutCirclePos, IRIS_TIME);
  StartRoutine(&GameManager::CoGameEndCallBack);
}

Routine GameManager::CoGameEndCallBack() {
  Log::Info("in game");
  co_await Wait(IRIS_TIME);
  if (_currentGameStep == EGameStep::One) {
    _gameOne->SetActive(true);
    _openning->SetActive(false);
  } else if (_currentGameStep == EGameStep::Two) {
    _gameTwo->SetActive(true);
    _gameOne->SetActive(false);
  } else if (_currentGameStep == EGameStep::ED) {
    _gameTwo->SetActive(false);
    // A third game has no step of its own. The step stays at Two while it runs, so both games are
    // switched off here.
    if (_gameThree) _gameThree->SetActive(false);
    _endding->SetActive(true);
  }
}

void GameManager::HomeButtonCallBack() {
  // Ends a node swap that may still be waiting for its transition before the scene is replaced.
  StopAllRoutines();
  Scenes::Load(MAIN_SCENE);
}

void GameManager::TimeScaleButtonCallBack() {
  // Any scale other than exactly 1 counts as sped up and goes back to normal.
  const bool speedUp = Time::Scale() == 1;
  Time::SetScale(speedUp ? TEST_SPEED : 1);
  Timescalebutton->Child(0)->Get<Text>()->text = speedUp ? "Speed x 5" : "Normal";
}
