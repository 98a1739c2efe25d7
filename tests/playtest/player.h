#pragma once

#include <optional>
#include <vector>

#include "playtest/bot.h"

enum class PlayerKind {
  Bot,     // plays to win
  Monkey,  // the bot, interrupted every few seconds by a burst of nonsense
  Idle,    // the bot, after a minute without a touch at the start of each game
};

// Plays whatever is on screen, with that screen's bot. It outlives scenes; destroy it to stop.
class Player final : public Component {
 public:
  static Ref<Player> Join(PlayerKind kind, unsigned seed);

  // The newest live component that has a bot.
  Ref<Component> Screen() const { return _screen; }

 private:
  void OnUpdate() override;
  void OnDestroy() override { _hand->LetGo(); }
  void Consider(const Component& component);
  Routine CoPlay(float delay);
  Routine CoInterrupt();

  PlayerKind _kind = PlayerKind::Bot;
  std::optional<Hand> _hand;
  std::vector<Ref<Component>> _screens;  // oldest first
  Ref<Component> _screen;
  bool _hadScreen = false;  // tells a screen that has died from none
  bool _isInterrupted = false;
};
