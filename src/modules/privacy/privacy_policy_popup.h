#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace Dravo::Module::Utility::PrivacyPolicy {

// Asks a grown-up to agree to the terms of use and the privacy policy. OK works only while both
// switches, which must begin off, are on.
class PrivacyPolicyPopup final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Open(std::string serviceUrl, std::string privacyUrl, Callback<> onClose);
  static void OpenURL(const std::string& url);
  void OnValueChangeToggle(bool isOn);
  void OnButtonOk();

 private:
  void OnStart() override;
  void SetOkUsable(bool usable);

  Ref<Toggle> service, policy;
  Ref<Button> serviceRead, policyRead, btnOk;

  std::string _serviceUrl, _privacyUrl;
  int _toggleOnCount = 0;
  Callback<> _onClose;
};

}  // namespace Dravo::Module::Utility::PrivacyPolicy
