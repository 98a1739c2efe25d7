/*
 * Keeps a list of live components that have a bot and lets the newest one's bot play, over and
 * over, until another takes its place. OnUpdate picks the screen and restarts CoPlay when it
 * changes. For the monkey, CoInterrupt stops CoPlay now and then, uses the same hand for a burst,
 * and starts it again.
 */
#include "playtest/player.h"

#include "engine/base/diagnostics.h"
#include "engine/scene/scenes.h"
#include "heroes/shared/mini_game.h"
#include "playtest/monkey.h"
#include "shell/hero_scene/game_manager.h"

namespace {

constexpr float IDLE_TIME = 60;
constexpr float SHORTEST_CALM = 3;
constexpr float LONGEST_CALM = 9;

}  // namespace

Ref<Player> Player::Join(PlayerKind kind, unsigned seed) {
  const Ref<Node> node = Node::Create("Player");
  node->KeepAcrossScenes();
  Player& player = *node->Add<Player>();
  player._kind = kind;
  player._hand.emplace(seed);
  // Gathers the components that are there before the player joins; later ones come through the
  // subscription below.
  Scenes::Root().Walk([&](Node& other) {
    for (const auto& component : other.Components()) player.Consider(*component);
    return other.IsActive();
  });
  Diagnostics::componentStarted.Add(&player, &Player::Consider);
  if (kind == PlayerKind::Monkey) player.StartRoutine(player.CoInterrupt());
  return player;
}

void Player::Consider(const Component& component) {
  if (FindBot(component.ClassName())) _screens.emplace_back(const_cast<Component&>(component));
}

void Player::OnUpdate() {
  std::erase_if(_screens, [](Ref<Component> screen) { return !screen || !screen->IsLive(); });
  const Ref<Component> newest = _screens.empty() ? nullptr : _screens.back();
  // A dead screen reads as null, just like none at all, so when there is no newest one, last
  // frame's flag tells whether anything changed.
  const bool isSame = newest ? newest == _screen : !_hadScreen;
  _screen = newest;
  _hadScreen = static_cast<bool>(newest);
  // During a burst a new screen is recorded but not yet played; CoPlay finds it in _screen
  // afterwards.
  if (isSame || _isInterrupted) return;

  _hand->LetGo();
  const bool isGame = dynamic_cast<MiniGame*>(_screen.Get()) != nullptr;
  RestartRoutine(&Player::CoPlay, _kind == PlayerKind::Idle && isGame ? IDLE_TIME : 0);
}

Routine Player::CoPlay(float delay) {
  co_await Hand::Rest(delay);
  while (_screen) {
    const Bot& bot = *FindBot(_screen->ClassName());
    co_await bot(*_hand, *_screen);
    co_await NextFrame();
  }
}

Routine Player::CoInterrupt() {
  for (;;) {
    co_await Hand::Rest(_hand->Between(SHORTEST_CALM, LONGEST_CALM));
    const Ref<GameManager> heroScene = Scenes::Find<GameManager>();
    if (!heroScene) continue;

    _isInterrupted = true;
    StopRoutine(&Player::CoPlay);
    co_await CoMonkeyBurst(*_hand, heroScene);
    _isInterrupted = false;
    StartRoutine(&Player::CoPlay, 0.0f);
  }
}
