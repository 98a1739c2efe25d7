/*
 * Opens and closes the popup, pausing and resuming the whole game with it, and handles leaving for
 * the main scene. SetVisible and SetNoVisible both go through SetShown, which keeps the node, its
 * children, this panel's flag and the shared MainSceneState flag in step.
 */
#include "shell/popup_panel.h"

#include "core/scene_controller.h"
#include "core/shell_state.h"
#include "core/sound_cues.h"
#include "core/util.h"
#include "engine/platform/application.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "shell/scene_entry.h"

namespace {

constexpr float LEAVE_DELAY = 0.5f;

void Label(const CustomButton& button, POPUP_COMMON word) {
  const Ref<Text> label = button.GetNode().GetInChildren<Text>();
  // Where PopupText has no word, the label keeps the text it already has.
  label->text = Util::GetInstance().PopupText(word).value_or(label->text);
}

Routine CoLetMainSceneIn() {
  co_await Wait(LEAVE_DELAY);
  // Resuming comes before the load, so the pause set by SetVisible does not outlast the old scene.
  Util::ResumeAll();
  SceneController::instance().LoadScene(MAIN_SCENE);
}

}  // namespace

void PopUpPanel::Describe(Fields& fields) {
  fields.Optional("yesButton", yesButton);
  fields.Optional("noButton", noButton);
  fields.Optional("onYesButtonDown", onYesButtonDown);
  fields.Optional("onNoButtonDown", onNoButtonDown);
  fields.Operation("LoadMainScene", &PopUpPanel::LoadMainScene);
  fields.Operation("ApplicationQuit", &PopUpPanel::ApplicationQuit);
  fields.Operation("PlayButtonSound", &PopUpPanel::PlayButtonSound);
}

void PopUpPanel::OnCreate() {
  if (!noButton) return;
  noButton->onRectInTouchClick.Add(this, [this] {
    // Hiding comes first, so listeners run with the game resumed and may show the popup again.
    SetNoVisible();
    onNoButtonDown.Raise();
  });
  if (yesButton) yesButton->onRectInTouchClick.Add(this, [this] { onYesButtonDown.Raise(); });
}

void PopUpPanel::TextSetting() {
  if (yesButton) {
    Label(*yesButton, POPUP_COMMON::YES);
  } else {
    Log::Info("null button");
  }
  if (noButton) Label(*noButton, POPUP_COMMON::NO);
}

void PopUpPanel::SetVisible() {
  SetShown(true);
  // The labels are set at each showing, so a language changed since OnStart is picked up.
  TextSetting();
  Util::PauseAll();
}

void PopUpPanel::SetNoVisible() {
  SetShown(false);
  Util::ResumeAll();
}

void PopUpPanel::SetShown(bool shown) {
  GetNode().SetActive(shown);
  // This also switches on children that had been switched off one by one.
  for (const Ref<Node>& child : GetNode().Children()) child->SetActive(shown);
  MainSceneState::isPopupState = isShowingPopUp = shown;
}

void PopUpPanel::ShowingPopUpChange() {
  const Util& hub = Util::GetInstance();
  // An iris blocks hiding as well as showing, while a fade or a scene change blocks showing alone.
  if (hub.isCircleZoomInOutStart) return;
  if (isShowingPopUp) {
    SetNoVisible();
  } else if (!hub.isFading && !SceneController::instance().IsChangingScene()) {
    // Buttons are dead in a fade, and stopped time must not be carried into another scene.
    SetVisible();
  }
}

void PopUpPanel::LoadMainScene() {
  // The flag is not cleared again, so a second press during LEAVE_DELAY does not start a second
  // load.
  if (std::exchange(_isLoadScene, true)) return;
  StopAllRoutines();
  Time::SetScale(1);
  SoundManager::Instance().StopAll();
  SceneController::instance().LoadSceneReady(MAIN_SCENE);

  // The game runs on behind the popup, and one that kills all tweens must not cancel the return.
  SceneController::instance().StartRoutine(CoLetMainSceneIn());
}

void PopUpPanel::ApplicationQuit() {
  SoundManager::Instance().StopAll();
  Application::Quit();
}

void PopUpPanel::PlayButtonSound() { PlayEffect("eff_btn"); }
