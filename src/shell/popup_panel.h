#pragma once

#include "engine/base/event.h"
#include "toolkit/widgets/custom_button.h"

// The yes/no popup. The whole game stands still while it is shown.
class PopUpPanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetVisible();
  void SetNoVisible();

  // Shows or hides it. It stays shut during an iris, a fade or a change of scene.
  void ShowingPopUpChange();
  bool IsShowingPopUp() const { return isShowingPopUp; }

  // Labels the buttons in the present language.
  void TextSetting();

  // For scene data to bind to the buttons
  void LoadMainScene();
  void ApplicationQuit();
  void PlayButtonSound();

  Event<> onYesButtonDown;  // the popup stays
  Event<> onNoButtonDown;   // it has hidden itself by then

 private:
  void OnCreate() override;
  void OnStart() override { TextSetting(); }
  void SetShown(bool shown);

  Ref<CustomButton> yesButton, noButton;
  bool isShowingPopUp = false;
  bool _isLoadScene = false;
};
