#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/joints.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween_handle.h"

// The carousel's figures: a row of bodies that pushes send sliding, that wraps round at its ends, and
// that joints pull into evenly spaced slots. A figure is known by its place among its parent's children.
class HeroRing {
 public:
  static constexpr float CHARACTER_PADDING = 425;  // from slot to slot
  static constexpr int CENTER_ELEMENT_VALUE = 4;   // the slot in the middle of the screen

  struct Figure {
    Ref<Node> node;
    Ref<Rigidbody> body;
    Ref<TargetJoint> joint;
    Ref<SkeletonAnimation> skeleton;
    TweenHandle shrinking;
  };

  HeroRing() = default;
  explicit HeroRing(Ref<Node> parent);

  int Count() const { return static_cast<int>(_figures.size()); }
  const Figure& operator[](int index) const { return _figures.at(index); }

  // Puts each figure into the slot of its own number.
  void LayOut();
  std::vector<Vec2> Positions() const;
  void SetPositions(std::span<const Vec2> positions);

  // These two let go of the joints.
  void Push(float force);
  void Drag(std::span<const Vec2> from, float distance);

  void SetLinearDrag(float drag);

  // Brings a figure that has left one end of the row back in at the other.
  void ChangeElements();

  // Pulls the figures into the slots, and gives their order from left to right.
  std::vector<int> PullIntoSlots();

  // Enlarges a figure that has come into the middle and shrinks one that has left. Gives the newcomer, if any.
  std::optional<int> SpotlightCenter();

  void SetLobbyCharactersLayer(int topTargetIdx);

 private:
  static Vec2 SlotPosition(int slot);

  Ref<Node> _characterParentTransform;
  std::vector<Figure> _figures;
};
