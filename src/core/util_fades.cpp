/*
 * Tweens the opacity of one black image, made under the fade parent on first need and then kept.
 * Single and paired fades meet in one private method. Without a fade parent they still schedule
 * their actions, so the game goes on.
 */
#include "core/extensions.h"
#include "core/util.h"
#include "engine/tween/tween.h"

namespace Zentafo {

Ref<Node> Util::FadeObjParent() const {
  if (!_fadeObjParent) ReportFault("FadeObjparent가 설정되지않았습니다.");
  return _fadeObjParent;
}

Ref<Image> Util::GetBlackImg() {
  if (_blackImage) return _blackImage;
  const Ref<Node> parent = FadeObjParent();
  if (!parent) return {};

  parent->SetPosition({0, 0});
  const Ref<Node> blind = Node::Instantiate("Templates/Common/Blind", parent);
  blind->SetPosition(GetDesignSize() * 0.5f);
  _blackImage = blind->GetInChildren<Image>();
  _blackImage->catchesTouches = false;
  _blackImage->color = BLACK;
  return _blackImage;
}

void Util::FadeOut(float fadeTime, Callback<> action) { Fade(0, 1, fadeTime, std::move(action)); }

void Util::FadeIn(float fadeTime, Callback<> action) { Fade(1, 0, fadeTime, std::move(action)); }

// With 0.5 and 1, the dark action runs at 0.5, the fade in starts at 1.5 and the end action runs
// at 2.
void Util::FadeOutIn(float fadeTime, float waitTime, const Callback<>& darkAction, const Callback<>& endAction) {
  FadeOut(fadeTime);
  After(this, fadeTime + waitTime, [this, fadeTime] { FadeIn(fadeTime); });
  Extensions::Invoke(darkAction, fadeTime);
  Extensions::Invoke(endAction, 2 * fadeTime + waitTime);
}

void Util::Fade(float from, float to, float fadeTime, Callback<> action) {
  const Ref<Image> blind = GetBlackImg();
  if (!blind) {
    Extensions::Invoke(action, fadeTime);  // the game goes on, only without the fade
    return;
  }

  isFading = true;
  Tweens::Kill(blind);
  blind->color = BLACK.WithAlpha(from);
  Tween(blind).Fade(to, fadeTime).OnComplete(this, [this, action] {
    // Cleared before the action runs, so that a fade started by the action can set it again.
    isFading = false;
    action();
  });
}

}  // namespace Zentafo
