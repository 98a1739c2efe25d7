/*
 * Runs the main scene's start-up and routes what the panels, the gate and the back key ask for.
 * CoStartUp waits for the server's record, lets the collaborators choose from it, loads their
 * pictures behind the loading panel, and ends in either the update panel or the notices and store
 * popup. Actions behind the shared gate take two steps: ParentGateCall notes the purpose in
 * parentGate_state, and the gate's success brings PopupCall, which acts on it.
 */
#include "shell/main_scene/main_scene_communicate_manager.h"

#include "core/scene_controller.h"
#include "core/util.h"
#include "engine/platform/application.h"
#include "engine/prelude.h"
#include "modules/common/settings.h"
#include "modules/native/native_manager.h"
#include "modules/server/server_manager.h"
#include "modules/sound/sound_manager.h"
#include "shell/scene_entry.h"

namespace {

constexpr float QUIT_DELAY = 0.5f;
constexpr float RESTART_FADE_TIME = 1;

template <class Key>
void Relabel(const Ref<Text>& label, Key key) {
  // A key without a text leaves the label as the scene has it.
  label->text = Util::GetInstance().PopupText(key).value_or(label->text);
}

}  // namespace

void MainSceneCommunicateManager::Describe(Fields& fields) {
  fields.Required("mainSceneGameManager", mainSceneGameManager);
  fields.Required("_title", _title);
  fields.Required("_promotionButtons", _promotionButtons);
  fields.Required("cellController", cellController);
  fields.Required("_notices", _notices);
  fields.Required("_storePopup", _storePopup);
  fields.Required("noticePanel", noticePanel);
  fields.Required("parentGate", parentGate);
  fields.Required("popUpPanel", popUpPanel);
  fields.Required("_settingsParent", _settingsParent);
  fields.Required("loadingPanel", loadingPanel);
  fields.Required("InternetFailPanel", InternetFailPanel);
  fields.Required("updatePanel", updatePanel);
  fields.Required("GameExitTxt", GameExitTxt);
  fields.Required("InternetFailTxt", InternetFailTxt);
  fields.Required("InternetFailConfirmTxt", InternetFailConfirmTxt);
  fields.Required("_updateTxt", _updateTxt);
  fields.Required("_updateConfirmTxt", _updateConfirmTxt);
  fields.Operation("ParentGateCall", &MainSceneCommunicateManager::ParentGateCall);
  fields.Operation("Setting_Call", &MainSceneCommunicateManager::Setting_Call);
  fields.Operation("InternetFailButton", &MainSceneCommunicateManager::InternetFailButton);
  fields.Operation("UpdateButton", &MainSceneCommunicateManager::UpdateButton);
}

void MainSceneCommunicateManager::OnCreate() {
  popUpPanel->onYesButtonDown.Add(this, [] { Application::Quit(); });
  popUpPanel->SetNoVisible();  // also undoes the pause of a hero scene that was left through its popup
  ServerManager::Instance().LogShowRequest(1, 0, 0, 0, "");
}

void MainSceneCommunicateManager::OnStart() {
  NativeManager::NativeBridge().BannerAd("off");
  parentGate->onSuccess.Add(this, &MainSceneCommunicateManager::PopupCall);
  // The notices and the store popup share this panel and its button. While a notice is still to be
  // passed the press belongs to it, otherwise to the store popup.
  noticePanel->onGoPressed.Add(this, [this] {
    ParentGateCall(_notices->HasMore() ? ParentGate_Callback::AffiliateEvent : ParentGate_Callback::ShowAppPage);
  });
  _title->OpenScene();
  PopUpTextInitialized();
  popUpSettingPanel = SettingsPanel::Make(_settingsParent);
  popUpSettingPanel->onLanguageChanged.Add(this, &MainSceneCommunicateManager::GameRestart);
  popUpSettingPanel->onPrivacyAsked.Add(this, [this] {
    popUpSettingPanel->Hide();  // time stands still under it, and the gate is held for a time
    ParentGateCall(ParentGate_Callback::Privacy);
  });
  StartRoutine(CoStartUp());
}

void MainSceneCommunicateManager::PopUpTextInitialized() {
  Relabel(GameExitTxt, POPUP_TEXT::ExitGame);
  Relabel(InternetFailTxt, POPUP_TEXT::InternetFail);
  Relabel(InternetFailConfirmTxt, POPUP_COMMON::Confirm);
  Relabel(_updateTxt, POPUP_TEXT::Update);
  Relabel(_updateConfirmTxt, POPUP_COMMON::Confirm);
}

Routine MainSceneCommunicateManager::CoStartUp() {
  loadingPanel->OnLoadingStart();
  co_await RpcMainInfo();
  // A copy, so that the steps after the waits below work from the same record as those before
  // them.
  const std::optional<InitResponse> record = ServerManager::Instance().initResponse;
  // Without a record the start-up ends here, before any offer, notice or cell has been set up.
  if (!record) {
    InternetFailPanel->SetActive(true);
    co_return;
  }

  // The choices come before the loads that depend on them: LoadThumbnails, for one, walks the
  // cells that CreateCell has made.
  _promotionButtons->Offer(*record);
  _notices->KeepThoseDue(record->event_info);
  _storePopup->Choose(*record);
  cellController->CreateCell(youtubeList);
  co_await _storePopup->FetchPicture();
  co_await _promotionButtons->LoadPictures();
  co_await cellController->LoadThumbnails();
  loadingPanel->OnLoadingEnd();

  // An older installation gets the update panel in place of notices and popup. Version 12 against
  // a record of 13 stops here; 13 against 13 goes on.
  if (NativeManager::NativeBridge().GetVersionCode() < record->status_info.version_code) {
    updatePanel->SetActive(true);
  } else {
    co_await Show_popup();
  }
}

Routine MainSceneCommunicateManager::RpcMainInfo() {
  // Shared with the callback, so the flag outlives this routine if the answer comes after it has
  // ended. An empty answer ends the wait too; CoStartUp then looks at the record itself.
  const auto isAnswered = std::make_shared<bool>(false);
  ServerManager::Instance().InitRequest(
      {this, [isAnswered](const std::optional<InitResponse>&) { *isAnswered = true; }});
  co_await Until([&isAnswered] { return *isAnswered; });
}

Routine MainSceneCommunicateManager::Show_popup() {
  // The popup has to wait for the last notice, since both use the one panel.
  co_await _notices->ShowAll();
  _storePopup->ShowIfDue();
}

void MainSceneCommunicateManager::InternetFailButton() { After(this, QUIT_DELAY, Application::Quit); }

void MainSceneCommunicateManager::UpdateButton() {
  const Settings& settings = Settings::Current();
  // Without a store address the button just quits the game.
  if (!settings.storeAddress.empty()) Application::OpenUrl(settings.storeAddress + settings.applicationId);
  Application::Quit();
}

void MainSceneCommunicateManager::OnUpdate() {
  if (Input::BackKeyWentDown()) OnBackKey();
}

// One press takes one branch, so the order of the tests decides which of several open panels
// reacts.
void MainSceneCommunicateManager::OnBackKey() {
  if (parentGate->IsOpen()) {  // it may stand over a notice
    parentGate->Close();
  } else if (noticePanel->IsShown() && _notices->HasMore()) {
    // Answering, rather than just hiding the panel, lets ShowAll go on; it would otherwise keep
    // waiting for this notice.
    _notices->Answer(false);
  } else if (noticePanel->IsShown()) {
    noticePanel->Hide();  // no answer to the store popup, which may come again
  } else if (popUpSettingPanel->IsShown()) {
    popUpSettingPanel->Hide();
  } else if (CustomButton::isEnable) {  // once a hero is picked, the popup could not be answered
    popUpPanel->ShowingPopUpChange();
  }
}

void MainSceneCommunicateManager::ParentGateCall(ParentGate_Callback value) {
  // Set before the gate opens, because PopupCall reads it on success. A later call replaces the
  // earlier purpose.
  parentGate_state = value;
  parentGate->Open();
}

void MainSceneCommunicateManager::PopupCall() {
  // The video list's cells do not come through here: they have a gate of their own, which leads to
  // VideoPopupCall.
  switch (parentGate_state) {
    case ParentGate_Callback::VideoCell:
      return _promotionButtons->Youtube_call();
    case ParentGate_Callback::Setting:
      return Setting_Call();
    case ParentGate_Callback::MoreApp:
      return _promotionButtons->More_call();
    case ParentGate_Callback::GameStart:
      return mainSceneGameManager->GameStart();
    case ParentGate_Callback::ShowAppPage:
      return _storePopup->popup_call(true);
    case ParentGate_Callback::AffiliateEvent:
      return _notices->Answer(true);
    case ParentGate_Callback::Update:
      return UpdateButton();
    case ParentGate_Callback::Privacy:
      return popUpSettingPanel->Privacy_call();
    case ParentGate_Callback::None:
      return;
  }
}

void MainSceneCommunicateManager::GameRestart() {
  // The carousel's IsBlocked reads this flag, so from here on it takes no touches and stops
  // updating.
  _languageChanged = true;
  mainSceneGameManager->Reset();
  popUpSettingPanel->Hide();
  // Loading starts before the fade, and the switch waits until the fade's time is over.
  SceneController::instance().LoadSceneReady(MAIN_SCENE);
  Util::GetInstance().FadeOut(RESTART_FADE_TIME);
  SoundManager::Instance().StopAll();
  After(this, RESTART_FADE_TIME, [] { SceneController::instance().LoadScene(MAIN_SCENE); });
}
