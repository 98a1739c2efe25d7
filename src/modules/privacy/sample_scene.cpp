/*
 * Fills the consent screen's texts and pictures in Korean or English, opens the popup with that
 * language's pages, and gives the next scene's name to the scene controller. One language test
 * governs wording, button sprite and page addresses alike, so they cannot disagree. When the popup
 * calls back, the consent flag is stored and the scene changes after a short delay.
 */
#include "modules/privacy/sample_scene.h"

#include "core/device_info.h"
#include "core/preference_keys.h"
#include "core/scene_controller.h"
#include "engine/platform/preferences.h"
#include "engine/prelude.h"
#include "modules/common/settings.h"

namespace Dravo::Module::Utility::PrivacyPolicy {
namespace {

// OnStart gives this name to LoadSceneReady and OnClosePopup gives it to LoadScene, so both must
// mean the same scene.
constexpr std::string_view NEXT_SCENE = "MainScene";
constexpr float LEAVE_DELAY = 1;

struct Wording {
  std::string_view title, service, policy, read;
};

constexpr Wording KOREAN{"서비스 약관 / 개인정보 보호정책", "서비스 이용 약관 동의", "개인정보 보호정책 동의", "읽기"};
constexpr Wording ENGLISH{"Terms of Use / Privacy Policy", "I agree to Terms of Use", "I agree to Privacy Policy",
                          "Read"};

}  // namespace

void SampleScene::Describe(Fields& fields) {
  fields.Required("popup", popup);
  fields.Required("titleText", titleText);
  fields.Required("serviceTitleText", serviceTitleText);
  fields.Required("policyTitleText", policyTitleText);
  fields.Required("serviceReadText", serviceReadText);
  fields.Required("policyReadText", policyReadText);
  fields.Required("btnImage", btnImage);
  fields.Required("btnImgKo", btnImgKo);
  fields.Required("btnImgEn", btnImgEn);
}

void SampleScene::OnStart() {
  const bool korean = DeviceInfo::IsLanguageKorean();
  const Wording& wording = korean ? KOREAN : ENGLISH;
  titleText->text = wording.title;
  serviceTitleText->text = wording.service;
  policyTitleText->text = wording.policy;
  serviceReadText->text = policyReadText->text = wording.read;
  btnImage->sprite = korean ? btnImgKo : btnImgEn;

  const Settings::Pages& pages = Settings::Current().PagesIn(korean);
  popup->Open(pages.service, pages.privacy, {this, &SampleScene::OnClosePopup});
  SceneController::instance().LoadSceneReady(NEXT_SCENE);
}

void SampleScene::OnClosePopup() {
  Log::Info("Next Scene");
  Preferences::SetInt(DravoPlayerPrefsKeys::isCheckPrivacy, 1);
  // Saved before the delay begins, so that quitting while it runs does not lose the answer.
  Preferences::Save();
  After(this, LEAVE_DELAY, [] { SceneController::instance().LoadScene(NEXT_SCENE); });
}

}  // namespace Dravo::Module::Utility::PrivacyPolicy
