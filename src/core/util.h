#pragma once

#include <algorithm>
#include <glm/vec3.hpp>
#include <optional>
#include <queue>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants.h"
#include "core/csv_reader.h"
#include "engine/base/event.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/image.h"

namespace Zentafo {

// The scene's hub: touch lock, panels, language, popup texts and the fade blind, with the small
// utilities that all games share. Every scene gets one from Templates/Common/Stage.
class Util final : public Component {
 public:
  static constexpr float SCREEN_WIDTH = SCREEN_SIZE.x;
  static constexpr float SCREEN_HEIGHT = SCREEN_SIZE.y;

  struct BackKeyConfiguration {
    Ref<Node> origin;
    Callback<> action;
  };

  // The loaded scene's hub. Where there is none, one is made that then serves all later scenes too.
  static Util& GetInstance();

  void Describe(Fields& fields) override;

  // Language

  void SetLanguage(std::string_view changeLang);  // "Korean" or "English"; it is stored

  // In the chosen language; nothing when the table lacks it.
  std::optional<std::string> PopupText(POPUP_TEXT column) const;
  std::optional<std::string> PopupText(POPUP_COMMON word) const;

  // Screen and pointer

  Ref<Node> GetUITransform() const { return UITransformPanel; }
  static Ref<Camera> mainCamera() { return Camera::Main(); }
  static constexpr Vec2 GetDesignSize() { return SCREEN_SIZE; }
  static glm::vec3 GetDesignSize_Vector3() { return {GetDesignSize(), 0}; }
  static Vec2 GetScreenScale();  // the screen's shape relative to 16:9

  // The pointer in `parent`'s space. Exactly the world's origin counts as no reading, and gives the last one.
  Vec2 GetTouchLocalPosition(NodeArg parent);
  static Vec2 GetTouchPosition();  // in the world
  static Vec2 GetTouchPosition(const Camera& camera);

  // Game time and all sound.
  static void PauseAll();
  static void ResumeAll();

  void AddBackKeyFunction(Ref<Node> origin, Callback<> function);
  void RemoveBackKey(Ref<Node> origin);

  // Fades, in game time. A new fade replaces the running one, whose action then never runs.

  void FadeOut(float fadeTime, Callback<> action = {});
  void FadeIn(float fadeTime, Callback<> action = {});
  void FadeOutIn(float fadeTime, float waitTime, const Callback<>& darkAction = {}, const Callback<>& endAction = {});

  Ref<Image> GetBlackImg();  // the blind, made opaque on first use; nothing without a fade parent
  Ref<Image> blackImage() { return GetBlackImg(); }
  Ref<Node> FadeObjParent() const;
  void SetFadeParent(Ref<Node> parent) { _fadeObjParent = parent; }

  // Textures

  static TexturePtr GetClone(const Texture& t);
  static void CopyTexture(const Texture& source, PixelRect sourceRect, Texture& destination);  // to its corner
  static SpritePtr ToSprite(TexturePtr t);
  static TexturePtr ResizeTexture(const Texture& source, Vec2 size);
  static TexturePtr GetTexture(const std::string& path);  // null unless the file is a picture

  // The file name in a ".png" address; empty when there is none that is safe to store under.
  static std::string GetImgName(std::string_view url);

  // A failed download gives null.
  void DownloadTexture(const std::string& url, Callback<TexturePtr> downloadResult);
  void DownloadSprite(const std::string& url, Callback<SpritePtr> downloadResult);

  // Figures and pictures

  static void SetAlpha(NodeArg obj, float alpha);

  // Starts a clip afresh, followed by `loopAniName` unless it loops. Nothing if it is playing already.
  static Playback ChangeAnimation(SkeletonAnimation& animation, const AnimationName& changeAniName,
                                  const AnimationName& loopAniName, bool isLoop);

  // Lists and areas

  template <class List>
  static void Shuffle(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[Random::Range(i, count)]);
  }
  template <class T>
  static void Shuffle(std::queue<T>& queue) {
    std::vector<T> items;
    for (; !queue.empty(); queue.pop()) items.push_back(std::move(queue.front()));
    Shuffle(items);
    for (T& item : items) queue.push(std::move(item));
  }
  template <class List>
  static void Reverse(List& list) {
    std::ranges::reverse(list);
  }

  static bool IsInside(Vec2 pos, const Rect& rect) { return rect.Contains(pos); }
  static bool IsInside(Vec2 pos, const Widget& rect);  // `pos` in the world; scale and rotation do not count
  static bool IsInside(Vec2 pos, Vec2 leftTop, Vec2 rightBottom);
  static bool IsInside(Vec2 pos, std::span<const Vec2> polygon);

  Ref<Node> UITransformPanel;    // the front interface panel
  Ref<Node> GameTransformPanel;  // where games place objects and read touches

  bool IsNotTouched = false;  // the touch lock
  bool isFading = false;
  bool isCircleZoomInOutStart = false;

  bool IsKorean = false;
  int language = 1;  // 0 Korean, 1 English
  std::vector<CSVReader::Row> popupTextDictionary;

  std::vector<BackKeyConfiguration> backKeys;

 private:
  void OnCreate() override;
  void UseLanguage(std::string_view name);
  std::optional<std::string> PopupCell(int row, std::string_view column) const;
  void Fade(float from, float to, float fadeTime, Callback<> action);

  static inline Ref<Util> _instance;

  bool _isReady = false;
  Ref<Image> _blackImage;
  Ref<Node> _fadeObjParent;
  Vec2 _cameraVector{};  // the pointer's last valid world position
};

}  // namespace Zentafo

using Zentafo::Util;
