/*
 * The hub that the games share: language, popup texts, touch position, pausing, back keys and a
 * few drawing and geometry helpers. GetInstance finds or makes the one instance and readies it
 * before returning it, so language and texts can be used at once. The language picks the rows of
 * the popup table that later lookups read.
 */
#include "core/util.h"

#include <fmt/core.h>

#include <array>

#include "core/preference_keys.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "modules/sound/sound_manager.h"

namespace Zentafo {

Util& Util::GetInstance() {
  if (_instance) return *_instance;
  if (Scenes::IsUnloading()) {
    // A hub made now would hide those of all later scenes, so late callers get one that belongs to none.
    static Util detached;
    return detached;
  }

  // A hub placed in the scene is preferred, since its data can name the panels; one made here has
  // none set by scene data.
  _instance = Scenes::Find<Util>();
  if (!_instance) {
    const Ref<Node> node = Node::Create("Util");
    node->KeepAcrossScenes();
    _instance = node->Add<Util>();
  }
  _instance->OnCreate();  // the caller may be a component that is created before the hub
  return *_instance;
}

void Util::Describe(Fields& fields) {
  fields.Optional("_UITransformPanel", UITransformPanel);
  fields.Optional("_gameTransformPanel", GameTransformPanel);
}

void Util::OnCreate() {
  // GetInstance may have run this already, so a second call must do nothing.
  if (std::exchange(_isReady, true)) return;
  const std::string stored = Preferences::GetString(DravoPlayerPrefsKeys::isKorean);
  // On the first start the system's language is used and stored, so later starts keep it even if
  // the system's changes.
  if (stored.empty()) {
    SetLanguage(Application::SystemLanguage());
  } else {
    UseLanguage(stored);
  }
  popupTextDictionary = CSVReader::Read("CSV/PopupTextTable");
}

void Util::SetLanguage(std::string_view changeLang) {
  Preferences::SetString(DravoPlayerPrefsKeys::isKorean, changeLang);
  UseLanguage(changeLang);
}

void Util::UseLanguage(std::string_view name) {
  IsKorean = name == "Korean";
  // Also the row in the popup table: 0 for Korean, 1 for any other language.
  language = IsKorean ? 0 : 1;
}

std::optional<std::string> Util::PopupText(POPUP_TEXT column) const { return PopupCell(language, EnumName(column)); }

std::optional<std::string> Util::PopupText(POPUP_COMMON word) const {
  // Each word has two rows, one per language. Confirm starts at 4, so it is read from row 4 in
  // Korean and row 5 otherwise.
  return PopupCell(language + static_cast<int>(word), "COMMON");
}

// Gives nothing if the table is too short or the row lacks the column, so callers must handle a
// missing text.
std::optional<std::string> Util::PopupCell(int row, std::string_view column) const {
  if (row >= std::ssize(popupTextDictionary)) return std::nullopt;
  const auto cell = popupTextDictionary[row].find(column);
  if (cell == popupTextDictionary[row].end()) return std::nullopt;
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, cell->second);
}

// The game is always drawn into a viewport of the design's shape.
Vec2 Util::GetScreenScale() { return {1, 1}; }

Vec2 Util::GetTouchLocalPosition(NodeArg parent) {
  constexpr float NO_READING = 1e-10f;
  const Vec2 world = GetTouchPosition();
  // A point at the world's origin counts as no reading, and the last real one is used again. The
  // product is a squared length, so the limit is a distance of 0.00001.
  if (glm::dot(world, world) >= NO_READING) _cameraVector = world;
  return parent->ToLocal(_cameraVector);
}

Vec2 Util::GetTouchPosition() { return Camera::ScreenToWorld(Input::PointerPosition()); }

Vec2 Util::GetTouchPosition(const Camera& camera) {
  // Measures from the middle of the screen, so a pointer there gives the camera node's own
  // position.
  return camera.GetNode().ToWorld(Input::PointerPosition() - SCREEN_SIZE * 0.5f);
}

void Util::PauseAll() {
  Time::SetScale(0);
  SoundManager& sound = SoundManager::Instance();
  sound.PauseAllBgm();
  sound.PauseAllNarr();
  sound.PauseAllEffect();
}

void Util::ResumeAll() {
  // Pauses are not counted: one call sets the clock to 1, whatever its scale was and however often
  // it was paused.
  Time::SetScale(1);
  SoundManager& sound = SoundManager::Instance();
  sound.ResumeAllBgm();
  sound.ResumeAllEffect();
  sound.ResumeAllNarr();
}

void Util::AddBackKeyFunction(Ref<Node> origin, Callback<> function) {
  backKeys.push_back({origin, std::move(function)});
}

void Util::RemoveBackKey(Ref<Node> origin) {
  // Removes all entries of the node, however many it added. A node with none is no error.
  std::erase_if(backKeys, [origin](const BackKeyConfiguration& entry) { return entry.origin == origin; });
}

// Changes the first of the three components found, in this order. An image or sprite keeps its
// tint, while a figure's color becomes white with the given alpha.
void Util::SetAlpha(NodeArg obj, float alpha) {
  if (const Ref<Image> image = obj->Get<Image>()) {
    image->color.a = alpha;
  } else if (const Ref<SpriteRenderer> sprite = obj->Get<SpriteRenderer>()) {
    sprite->color.a = alpha;
  } else if (const Ref<SkeletonAnimation> figure = obj->Get<SkeletonAnimation>()) {
    figure->color = WHITE.WithAlpha(alpha);
  } else {
    Log::Warning("alpha를 지정할 컴포넌트를 찾지못함");
  }
}

Playback Util::ChangeAnimation(SkeletonAnimation& animation, const AnimationName& changeAniName,
                               const AnimationName& loopAniName, bool isLoop) {
  // Asking for the running animation again does not restart it, and the empty result tells the
  // caller that nothing was started.
  if (const Playback current = animation.Current(); current && current->Name() == changeAniName.text) return {};
  animation.ClearTracks();
  // Without this, parts that the new animation does not move would stay where the old one left
  // them.
  animation.SetToSetupPose();
  // With isLoop set, loopAniName is not used.
  return isLoop ? animation.Loop(changeAniName) : animation.Play(changeAniName).ThenLoop(loopAniName);
}

bool Util::IsInside(Vec2 pos, const Widget& rect) {
  const Vec2 centre = rect.GetNode().WorldPosition();
  // A 40 by 20 widget centred on (100, 50) gives the corners (80, 60) and (120, 40).
  const Vec2 toLeftTop = rect.Size() * Vec2(-0.5f, 0.5f);
  return IsInside(pos, centre + toLeftTop, centre - toLeftTop);
}

bool Util::IsInside(Vec2 pos, Vec2 leftTop, Vec2 rightBottom) {
  // The corners must go around the rectangle in order, as each is joined to the next.
  const std::array corners{leftTop, Vec2(rightBottom.x, leftTop.y), rightBottom, Vec2(leftTop.x, rightBottom.y)};
  return IsInside(pos, corners);
}

// Counts the edges to the right of the point; an odd number means inside. This also works for
// concave shapes, and a polygon without points contains nothing.
bool Util::IsInside(Vec2 pos, std::span<const Vec2> polygon) {
  bool inside = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    // A level edge never spans the height, so the division below cannot be by zero.
    const bool spansHeight = (pos.y < to.y) != (pos.y < from.y);
    // In a rectangle from (0, 0) to (4, 2), the point (1, 1) lies left of the edge at x = 4 but
    // not of the one at x = 0: one flip, so inside.
    if (spansHeight && pos.x < (to.x - from.x) * (pos.y - from.y) / (to.y - from.y) + from.x) inside = !inside;
  }
  return inside;
}

}  // namespace Zentafo
