#pragma once

#include <random>

#include "engine/prelude.h"

// A small child's hand, and a player's only way to act. It presses at most four times a second and
// misses its aim by up to 25 units. Points are in the world; the finger stays on the screen.
// Its time is the frame clock's, so it goes on while the game is slowed or paused.
class Hand {
 public:
  static constexpr float MIN_PRESS_INTERVAL = 0.25f;
  static constexpr float MAX_AIM_ERROR = 25;

  // A point, or wherever a node is when the finger gets there (its collider's centre, if it has one).
  class Aim {
   public:
    Aim(Vec2 point) : _point(point) {}
    Aim(Ref<Node> node) : _point(node->WorldPosition()), _node(node) {}
    Vec2 Point() const;

   private:
    Vec2 _point;
    Ref<Node> _node;
  };

  explicit Hand(unsigned seed) : _chance(seed) {}

  Routine Tap(Aim aim);
  Routine Hold(Aim aim, float seconds);
  Routine Drag(Aim from, Aim to, float seconds);

  // The parts of those. The finger stays down from one move of a bot to the next.
  Routine Press(Aim aim);
  Routine MoveTo(Aim aim, float seconds);
  Routine Release();
  bool IsDown() const { return _isDown; }

  // Lifts the finger at once.
  void LetGo();

  static Routine Rest(float seconds);

  // The player's own dice, which leave the game's alone.
  float Between(float low, float high);
  bool Chance(float probability) { return Between(0, 1) < probability; }
  Ref<Node> AnyOf(const std::vector<Ref<Node>>& nodes);

 private:
  Vec2 OnScreen(const Aim& aim) const;

  std::mt19937 _chance;
  Vec2 _aimError{};
  double _lastPress = -MIN_PRESS_INTERVAL;
  bool _isDown = false;
};
