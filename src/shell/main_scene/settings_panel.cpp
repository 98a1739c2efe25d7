/*
 * Runs the settings popup: it mutes and unmutes sound, switches the language and leads to the
 * privacy page. The rows keep no state of their own; they are drawn from SoundManager on enabling
 * and from the switch's argument after that. Language and privacy choices leave as events, for the
 * owner to act on.
 */
#include "shell/main_scene/settings_panel.h"

#include "core/util.h"
#include "engine/prelude.h"
#include "modules/common/settings.h"
#include "modules/native/native_manager.h"
#include "modules/sound/sound_manager.h"

// The language is settled here by the choice of template, so a panel already made does not change
// its template when the language does.
Ref<SettingsPanel> SettingsPanel::Make(Ref<Node> parent) {
  const bool isKorean = Util::GetInstance().IsKorean;
  const auto path = isKorean ? "Templates/Etc/PopUpPanelSettingKor" : "Templates/Etc/PopUpPanelSettingEng";
  return Node::Instantiate(path, parent)->Get<SettingsPanel>();
}

void SettingsPanel::SoundRow::Describe(Fields& fields) {
  fields.Required("sounding", sounding);
  fields.Required("muted", muted);
}

void SettingsPanel::SoundRow::Show(bool isMuted) const {
  sounding->SetActive(!isMuted);
  muted->SetActive(isMuted);
}

void SettingsPanel::Describe(Fields& fields) {
  fields.Required("_popup", _popup);
  fields.Required("_effects", _effects);
  fields.Required("_music", _music);
  fields.Required("popUpSettingPanel_changeBox", popUpSettingPanel_changeBox);
  fields.Operation("Hide", &SettingsPanel::Hide);
  fields.Operation("EffectSoundOnOff", &SettingsPanel::EffectSoundOnOff);
  fields.Operation("BGMSoundOnOff", &SettingsPanel::BGMSoundOnOff);
  fields.Operation("ToggleLanguageBox", &SettingsPanel::ToggleLanguageBox);
  fields.Operation("ChooseLanguage", &SettingsPanel::ChooseLanguage);
  fields.Operation("AskPrivacy", &SettingsPanel::AskPrivacy);
}

// Read afresh at each enabling, and the language box starts closed even if it was left open.
void SettingsPanel::OnEnable() {
  _effects.Show(SoundManager::Instance().IsMute(EAudioType::Effect));
  _music.Show(SoundManager::Instance().IsMute(EAudioType::Bgm));
  popUpSettingPanel_changeBox->SetActive(false);
}

void SettingsPanel::Toggle() { _popup->ShowingPopUpChange(); }

// Narration has no row of its own, and OnEnable reads the Effect channel alone, so both branches
// must move the two channels together for the row to stay true.
void SettingsPanel::EffectSoundOnOff(bool isOn) {
  Log::Info("{}", isOn ? "EffectSoundOnOff" : "EffectSoundOn");
  Log::Info("in effect");
  _effects.Show(isOn);
  SoundManager& sound = SoundManager::Instance();
  if (isOn) {
    sound.MuteOnAllEffect();
    sound.MuteOnAllNarr();
  } else {
    sound.MuteOffAllEffect();
    sound.MuteOffAllNarr();
  }
}

void SettingsPanel::BGMSoundOnOff(bool isOn) {
  Log::Info("{}", isOn ? "BGMSoundOnOff" : "BGMSoundOn");
  _music.Show(isOn);
  if (isOn) {
    SoundManager::Instance().MuteOnAllBgm();
  } else {
    SoundManager::Instance().MuteOffAllBgm();
  }
}

void SettingsPanel::ChooseLanguage(std::string language) {
  Util& util = Util::GetInstance();
  popUpSettingPanel_changeBox->SetActive(false);
  // Anything but "Korean" counts as the other language. Choosing the one in use just closes the
  // box, with no event. The new language is stored before the event, so listeners already read it.
  if ((language == "Korean") == util.IsKorean) return;
  util.SetLanguage(language);
  onLanguageChanged.Raise();
}

// AskPrivacy does not call this; it only raises its event. The page follows the language in use at
// the time of the call.
void SettingsPanel::Privacy_call() {
  Log::Info("Privacy_call");
  NativeManager::NativeBridge().OpenWebView(Settings::Current().PagesIn(Util::GetInstance().IsKorean).privacy);
}
