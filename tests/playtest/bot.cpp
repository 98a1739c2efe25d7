/*
 * Keeps a table from class names to bots, and gives the bots their ways of looking at a scene.
 * BotFor objects fill the table as they are constructed, and FindBot looks a bot up by the same
 * name.
 */
#include "playtest/bot.h"

#include <map>

namespace {

// The map is built on the first call, because file-scope BotFor constants in other source files
// may register before this file's own statics exist. Keys are views, so the names must outlive the
// map.
std::map<std::string_view, Bot>& Bots() {
  static std::map<std::string_view, Bot> bots;
  return bots;
}

}  // namespace

void RegisterBot(std::string_view className, Bot bot) { Bots()[className] = std::move(bot); }

const Bot* FindBot(std::string_view className) {
  const auto found = Bots().find(className);
  return found == Bots().end() ? nullptr : &found->second;
}

Ref<Node> Named(NodeArg within, std::string_view name) {
  Ref<Node> found;
  within->Walk([&](Node& node) {
    if (!found && node.Name() == name) found = node;
    return !found;
  });
  if (!found) throw EngineError(fmt::format("there is no {} under {}", name, within->Path()));
  return found;
}

std::vector<Ref<Node>> Visible(NodeArg within, const std::function<bool(Node&)>& test) {
  std::vector<Ref<Node>> found;
  within->Walk([&](Node& node) {
    if (node.IsActiveInHierarchy() && test(node)) found.emplace_back(node);
    return node.IsActiveInHierarchy();
  });
  return found;
}

std::vector<Ref<Node>> Visible(NodeArg within, ETag tag) {
  return Visible(within, [tag](Node& node) { return node.HasTag(tag); });
}

bool CanBeHit(Node& node) {
  const Ref<Collider> collider = node.Get<Collider>();
  return collider && collider->IsEnabled();
}

bool IsInReach(Vec2 worldPoint) {
  constexpr Rect INSIDE{{30, 30}, {1250, 690}};
  constexpr Rect HOME_CORNER{{1120, 560}, {1280, 720}};
  // Both rectangles are in screen units, so the point is converted first. Screen point (1200, 600)
  // lies in INSIDE but also in HOME_CORNER, and is refused.
  const Vec2 point = Camera::WorldToScreen(worldPoint);
  return INSIDE.Contains(point) && !HOME_CORNER.Contains(point);
}

Vec2 InPanel(Vec2 point) { return Util::GetInstance().GameTransformPanel->ToWorld(point); }
