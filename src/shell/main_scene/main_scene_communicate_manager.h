#pragma once

#include <vector>

#include "core/shell_state.h"
#include "shell/main_scene/affiliate_notices.h"
#include "shell/main_scene/cell_controller.h"
#include "shell/main_scene/main_scene_game_manager.h"
#include "shell/main_scene/parent_gate.h"
#include "shell/main_scene/promotion_buttons.h"
#include "shell/main_scene/settings_panel.h"
#include "shell/main_scene/store_popup.h"
#include "shell/main_scene/title_picture.h"
#include "toolkit/widgets/loading_sprite_changer.h"

// All of the main scene but the carousel. It runs the start-up with the promotion server, hands the
// answer to its collaborators, and decides what the back key and the grown-up gate lead to.
class MainSceneCommunicateManager final : public Component, public MainSceneState {
 public:
  // What waits behind the gate.
  enum class ParentGate_Callback {
    None = -1,
    VideoCell = 1,
    Setting,
    MoreApp,
    GameStart,
    ShowAppPage,
    AffiliateEvent,
    Update,   // the update panel's store page
    Privacy,  // the settings' privacy page
  };

  void Describe(Fields& fields) override;

  void ParentGateCall(ParentGate_Callback value);
  void Setting_Call() { popUpSettingPanel->Toggle(); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  // Start-up
  void PopUpTextInitialized();
  Routine CoStartUp();
  Routine RpcMainInfo();
  Routine Show_popup();

  // The two panels that end in leaving the game
  void InternetFailButton();
  void UpdateButton();

  void OnBackKey();
  void PopupCall();
  void GameRestart();

  Ref<MainSceneGameManager> mainSceneGameManager;
  Ref<TitlePicture> _title;
  Ref<PromotionButtons> _promotionButtons;
  Ref<CellController> cellController;
  Ref<AffiliateNotices> _notices;
  Ref<StorePopup> _storePopup;

  Ref<NoticePanel> noticePanel;
  Ref<ParentGate> parentGate;
  Ref<PopUpPanel> popUpPanel;  // asks whether to leave the game
  Ref<Node> _settingsParent;
  Ref<LoadingSpriteChanger> loadingPanel;
  Ref<Node> InternetFailPanel, updatePanel;
  Ref<Text> GameExitTxt, InternetFailTxt, InternetFailConfirmTxt, _updateTxt, _updateConfirmTxt;

  Ref<SettingsPanel> popUpSettingPanel;
  std::vector<StructInfo::YoutubeInfo> youtubeList;  // the server's record has no videos to put here
  ParentGate_Callback parentGate_state = ParentGate_Callback::None;
};
