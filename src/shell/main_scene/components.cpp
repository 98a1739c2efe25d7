/*
 * Hands the main scene's component types to the engine's registration in a single call.
 */
#include "shell/main_scene/components.h"

#include "shell/main_scene/main_scene_communicate_manager.h"

void RegisterMainSceneComponents() {
  RegisterComponents<AffiliateNotices, CellController, MainSceneCommunicateManager, MainSceneGameManager, NoticePanel,
                     ParentGate, PromotionButtons, SettingsPanel, StorePopup, TitlePicture>();
}
