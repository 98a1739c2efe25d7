#pragma once

#include "engine/prelude.h"

// A view of a shooter's beam: a node with a collider, which is at x scale 0 while it is not in use.
class LaserBeam {
 public:
  explicit LaserBeam(Ref<Node> node) : _node(node) {}

  bool IsOut() const { return _node->Scale().x > 0; }
  void Extend(float seconds) const { Slide(1, seconds); }
  void Retract(float seconds) const { Slide(0, seconds); }

  // It is gone at once, even while it grows.
  void Cut() const {
    Tweens::Kill(_node);
    _node->SetScale({0, _node->Scale().y});
  }

 private:
  void Slide(float length, float seconds) const {
    Tweens::Kill(_node);
    Tween(_node).ScaleX(length, seconds);
  }

  Ref<Node> _node;
};
