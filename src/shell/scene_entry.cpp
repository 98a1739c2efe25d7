/*
 * Chains the advert, the load and the work after it as callbacks. Without an interstitial, letIn
 * runs at once.
 */
#include "shell/scene_entry.h"

#include "core/scene_controller.h"
#include "core/util.h"
#include "modules/native/native_manager.h"
#include "modules/server/server_manager.h"

namespace {

// Everything is off without a start-up record.
auto AdvertSwitches() {
  const auto& record = ServerManager::Instance().initResponse;
  // decltype does not evaluate its operand, so an empty record is not dereferenced here.
  return record ? record->status_info : decltype(record->status_info){};
}

void LoadCompleteScene() {
  Util::GetInstance().FadeIn(1);
  if (AdvertSwitches().use_banner == 1) NativeManager::NativeBridge().BannerAd("on");
}

}  // namespace

void EnterHeroScene(std::string_view name, Callback<> onEntered) {
  SceneController& loader = SceneController::instance();
  const Callback<> onLoaded(&loader, [onEntered] {
    onEntered();
    LoadCompleteScene();
  });
  // The advert may call back after the caller's view has expired, so the lambda keeps its own copy
  // of the name.
  const Callback<> letIn(&loader,
                         [&loader, scene = std::string(name), onLoaded] { loader.LoadScene(scene, onLoaded); });
  if (AdvertSwitches().use_interstitial == 1) {
    NativeManager::NativeBridge().InterstitialAd("on", letIn);
  } else {
    letIn();
  }
}
