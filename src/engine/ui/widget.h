#pragma once

#include <optional>

#include "engine/render/renderer.h"

// An interface element: a rectangle about its node.
class Widget : public Renderer {
 public:
  void Describe(Fields& fields) override;  // adds size and catchesTouches
  Rect Bounds() const override;

  int SortingOrder() const override;
  std::optional<Rect> Clip() const override;

  // The topmost element that catches touches at a point of the screen; empty when there is none.
  static Ref<Widget> ControlAt(Vec2 screen);

  Vec2 Size() const;
  void SetSize(Vec2 size) { _size = size; }

  // Only elements that catch touches count as controls, however transparent they are.
  bool catchesTouches = false;

 protected:
  std::optional<Vec2> _size;

 private:
  void OnEnable() final;
  void OnDisable() final;
};
