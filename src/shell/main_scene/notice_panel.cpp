#include "shell/main_scene/notice_panel.h"

#include "core/util.h"
#include "engine/prelude.h"

namespace {

constexpr float POP_UP_SCALE = 0.7f;
constexpr float POP_UP_TIME = 0.3f;

Vec2 ShrunkToFit(Vec2 size, Vec2 room) { return size * std::min({1.0f, room.x / size.x, room.y / size.y}); }

// Far more letters than either box shows. The boxes cut what they cannot show at a size that can
// still be read, and this spares them the work of setting a server's whole book first.
constexpr std::size_t MOST_LETTERS = 200;

std::string Shortened(std::string_view text) {
  std::size_t letters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool beginsLetter = (static_cast<unsigned char>(text[at]) & 0xc0) != 0x80;
    if (beginsLetter && ++letters > MOST_LETTERS) return std::string(text.substr(0, at));
  }
  return std::string(text);
}

}  // namespace

void NoticePanel::Describe(Fields& fields) {
  fields.Required("_layer", _layer);
  fields.Required("_picture", _picture);
  fields.Required("_pictureRoom", _pictureRoom);
  fields.Required("_text", _text);
  fields.Required("noticeConfirm", noticeConfirm);
  fields.Required("_closeButton", _closeButton);
  fields.Required("_goButton", _goButton);
}

void NoticePanel::Show(const Content& content, Callback<> onClose) {
  StopListening();
  GetNode().SetActive(true);
  _picture->GetNode().SetActive(content.picture != nullptr);
  if (content.picture) {
    _picture->sprite = Util::ToSprite(content.picture);
    _picture->SetSize(ShrunkToFit(_picture->sprite->Size(), _pictureRoom));
  }
  _text->text = Shortened(content.text);
  noticeConfirm->text = Shortened(content.goLabel);

  _layer->SetScale(POP_UP_SCALE);
  _popUp = Tween(_layer).Scale(1, POP_UP_TIME).With(Ease::OutBack).OnComplete(this, [this, onClose] {
    _closeButton->onRectInTouchClick.Add(this, onClose);
    _goButton->onRectInTouchClick.Add(this, [this] { onGoPressed.Raise(); });
  });
}

void NoticePanel::StopListening() {
  _popUp.Kill();
  _closeButton->onRectInTouchClick.Remove(this);
  _goButton->onRectInTouchClick.Remove(this);
}

void NoticePanel::Hide() {
  StopListening();
  GetNode().SetActive(false);
  _picture->sprite = nullptr;  // so that the cache may let it go
}
