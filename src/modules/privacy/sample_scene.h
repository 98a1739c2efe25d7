#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modules/privacy/privacy_policy_popup.h"

namespace Dravo::Module::Utility::PrivacyPolicy {

// Runs the consent scene, in the device's language, and leaves for the main scene once consent is stored.
class SampleScene final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnClosePopup();

 private:
  void OnStart() override;

  Ref<PrivacyPolicyPopup> popup;
  Ref<Text> titleText, serviceTitleText, policyTitleText, serviceReadText, policyReadText;
  Ref<Image> btnImage;
  SpritePtr btnImgKo, btnImgEn;
};

}  // namespace Dravo::Module::Utility::PrivacyPolicy
