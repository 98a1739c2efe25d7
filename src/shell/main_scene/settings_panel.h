#pragma once

#include <string>

#include "engine/scene/node.h"
#include "shell/popup_panel.h"

// The settings popup: the two sound switches, the language box and the privacy button.
class SettingsPanel final : public Component {
 public:
  // A hidden one, in the language in use.
  static Ref<SettingsPanel> Make(Ref<Node> parent);

  void Describe(Fields& fields) override;

  void Toggle();
  void Hide() { _popup->SetNoVisible(); }
  bool IsShown() const { return _popup->IsShowingPopUp(); }

  // Opens the privacy page.
  void Privacy_call();

  // Raised when the other language has been chosen and stored.
  Event<> onLanguageChanged;
  // Raised by the privacy button, which leads out of the game: the grown-up gate stands before it.
  Event<> onPrivacyAsked;

 private:
  // What a row shows while its channel sounds, and while it is muted.
  struct SoundRow {
    void Describe(Fields& fields);
    void Show(bool isMuted) const;

    Ref<Node> sounding, muted;
  };

  void OnEnable() override;

  void EffectSoundOnOff(bool isOn);  // true mutes, narration too
  void BGMSoundOnOff(bool isOn);     // true mutes
  void ToggleLanguageBox() { popUpSettingPanel_changeBox->SetActive(!popUpSettingPanel_changeBox->IsActive()); }
  void ChooseLanguage(std::string language);
  void AskPrivacy() { onPrivacyAsked.Raise(); }

  Ref<PopUpPanel> _popup;
  SoundRow _effects, _music;
  Ref<Node> popUpSettingPanel_changeBox;
};
