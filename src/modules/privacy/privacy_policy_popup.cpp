/*
 * Asks for consent to two documents and reports back once both switches are on and OK is pressed.
 * Open stores the addresses and the callback, then shows the node; the switches drive a count that
 * decides whether OK can be used.
 */
#include "modules/privacy/privacy_policy_popup.h"

#include "core/dravo_button.h"
#include "core/util.h"
#include "engine/scene/fields.h"
#include "modules/native/native_manager.h"

namespace Dravo::Module::Utility::PrivacyPolicy {
namespace {

constexpr int SWITCHES = 2;
constexpr float UNUSABLE_ALPHA = 0.3f;

}  // namespace

void PrivacyPolicyPopup::Describe(Fields& fields) {
  fields.Required("service", service);
  fields.Required("policy", policy);
  fields.Required("serviceRead", serviceRead);
  fields.Required("policyRead", policyRead);
  fields.Required("btnOk", btnOk);
}

void PrivacyPolicyPopup::Open(std::string serviceUrl, std::string privacyUrl, Callback<> onClose) {
  _serviceUrl = std::move(serviceUrl);
  _privacyUrl = std::move(privacyUrl);
  _onClose = std::move(onClose);
  GetNode().SetActive(true);
}

void PrivacyPolicyPopup::OnStart() {
  for (const Ref<Toggle>& toggle : {service, policy}) {
    toggle->onValueChanged.Add(this, [this, toggle] { OnValueChangeToggle(toggle->IsOn()); });
  }
  // The address is read at the click, so a later Open with other addresses needs no new listener.
  serviceRead->onClick.Add(this, [this] { OpenURL(_serviceUrl); });
  policyRead->onClick.Add(this, [this] { OpenURL(_privacyUrl); });
  btnOk->onClick.Add(this, &PrivacyPolicyPopup::OnButtonOk);
  SetOkUsable(false);
}

void PrivacyPolicyPopup::OpenURL(const std::string& url) { NativeManager::NativeBridge().OpenWebView(url); }

void PrivacyPolicyPopup::OnValueChangeToggle(bool isOn) {
  // Relies on one event for each real change. The second switch takes the count from 1 to 2 and
  // enables OK; turning either off disables it again.
  _toggleOnCount += isOn ? 1 : -1;
  SetOkUsable(_toggleOnCount == SWITCHES);
}

void PrivacyPolicyPopup::OnButtonOk() {
  SetOkUsable(false);
  GetNode().SetActive(false);
  // Comes last, so that a callback that opens the popup again isn't undone by the hiding.
  _onClose();
}

void PrivacyPolicyPopup::SetOkUsable(bool usable) {
  btnOk->interactable = usable;
  Zentafo::Util::SetAlpha(btnOk, usable ? 1 : UNUSABLE_ALPHA);
  if (const Ref<DravoButton> feedback = btnOk->GetNode().Get<DravoButton>()) {
    feedback->interactable = feedback->playClickSound = usable;
  }
}

}  // namespace Dravo::Module::Utility::PrivacyPolicy
