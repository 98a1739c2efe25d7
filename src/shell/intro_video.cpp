/*
 * Prepares the following scene while the platform plays the intro video, and opens it once the
 * native side reports the end.
 */
#include "shell/intro_video.h"

#include "core/preference_keys.h"
#include "core/scene_controller.h"
#include "engine/platform/preferences.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "modules/native/native_manager.h"

void IntroVideo::Describe(Fields& fields) { fields.Optional("_nextSceneName", _nextSceneName); }

void IntroVideo::OnEnable() {
  NativeManager::NativeEvent().AddIntroVideoListener({this, &IntroVideo::OnIntroVideoFinish});
}

void IntroVideo::OnDisable() {
  // At shutdown the bridge may be gone already, and asking for it would make another.
  if (!Scenes::IsUnloading()) NativeManager::NativeEvent().RemoveIntroVideoListener(this);
}

void IntroVideo::OnStart() {
  // Only the key's presence counts, not its value. The choice stays in the member, so the finish
  // handler opens the same scene that is prepared here.
  if (!Preferences::HasKey(DravoPlayerPrefsKeys::isCheckPrivacy)) _nextSceneName = "Privacy";
  SceneController::instance().LoadSceneReady(_nextSceneName);
  NativeManager::NativeBridge().ShowIntroVideo();
}

void IntroVideo::OnIntroVideoFinish() { SceneController::instance().LoadScene(_nextSceneName); }
