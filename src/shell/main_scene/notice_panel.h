#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/widgets/custom_button.h"

// The panel that notices and store promotions appear in: a picture, a text, and close and go buttons.
class NoticePanel final : public Component {
 public:
  // The texts may come from a server: they are cut short to what their boxes can show.
  struct Content {
    TexturePtr picture;  // may be null
    std::string text;
    std::string goLabel;
  };

  void Describe(Fields& fields) override;

  // The buttons come alive once the panel has popped up. The go button leads out of the game, so
  // it only raises onGoPressed, for the grown-up gate to stand before it.
  void Show(const Content& content, Callback<> onClose);

  // The buttons do nothing until the next Show.
  void StopListening();

  void Hide();
  bool IsShown() const { return GetNode().IsActive(); }

  Event<> onGoPressed;

 private:
  Ref<Node> _layer;
  Ref<Image> _picture;
  Vec2 _pictureRoom{};  // a picture keeps its own size unless it is larger than this
  Ref<Text> _text;
  Ref<Text> noticeConfirm;
  Ref<CustomButton> _closeButton;
  Ref<CustomButton> _goButton;
  TweenHandle _popUp;
};
