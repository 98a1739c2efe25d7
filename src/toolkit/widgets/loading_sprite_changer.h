#pragma once

#include "engine/prelude.h"

// The loading overlay (Templates/Common/Loading): a dimmed screen with a dancing figure.
class LoadingSpriteChanger final : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnLoadingStart() { LoadingPanel->SetActive(true); }
  void OnLoadingEnd() { LoadingPanel->SetActive(false); }

  Ref<Node> LoadingPanel;
  Ref<Image> nuvakiObj;
  std::vector<SpritePtr> sprite;  // the figure's frames
  Ref<Image> bgImage;

 private:
  void OnCreate() override;
  void OnUpdate() override;
};
