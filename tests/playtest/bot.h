#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/constants.h"
#include "core/touch.h"
#include "playtest/hand.h"

// A bot is a routine that looks at one screen and makes at most one move on it, such as a tap or a
// drag. It is asked again and again while that screen's component is live, and may be cut off at
// any moment, so it remembers nothing. It may read the scene, but acts only through the hand.
using Bot = std::function<Routine(Hand& hand, Component& screen)>;

void RegisterBot(std::string_view className, Bot bot);
const Bot* FindBot(std::string_view className);

// At file scope: `const BotFor<KiteGame> KITE_BOT(PlayKite);`
template <class Screen>
struct BotFor {
  explicit BotFor(Routine (*play)(Hand&, Screen&)) {
    RegisterBot(TypeName<Screen>(),
                [play](Hand& hand, Component& screen) { return play(hand, static_cast<Screen&>(screen)); });
  }
};

// What bots look with

// The first node of that name below `within`, switched on or not. Throws when there is none.
Ref<Node> Named(NodeArg within, std::string_view name);

// The nodes below `within` that are switched on and pass the test, in scene order.
std::vector<Ref<Node>> Visible(NodeArg within, const std::function<bool(Node&)>& test);
std::vector<Ref<Node>> Visible(NodeArg within, ETag tag);

// It has a collider that is enabled.
bool CanBeHit(Node& node);

// Well inside the screen, and clear of the home button.
bool IsInReach(Vec2 worldPoint);

// A point of the game panel, in the world.
Vec2 InPanel(Vec2 point);
