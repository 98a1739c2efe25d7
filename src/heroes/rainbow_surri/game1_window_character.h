#pragma once

#include "engine/prelude.h"

// Whoever stands in an open window for a moment: one of the two friends, or a ghost. Its node is
// named after the window's number, and its children are the four characters and the bubbles.
class RainbowSurri_Game1_WindowCharacter final : public Component {
 public:
  static constexpr int CHARACTER_COUNT = 4;
  static constexpr int GHOST_CHILD = 2;  // the first one
  static constexpr float COMPLETE_HIT_COUNT = 20;

  void SetWindowTransform(Ref<Node> windowTransform) { _windowTransform = windowTransform; }

 private:
  enum class ESuccessParticleName { BubbleGreen, BubbleBlue, BubbleRed, Size };

  void OnStart() override;
  void OnUpdate() override;
  void OnContactEnter(Collider& other) override;

  Routine CoGameLoop();
  Routine CoCharacterDeadAction();
  static int ChooseCharacter();
  bool IsGhost() const;
  void ReleaseBubble();
  void CloseWindow();
  void Leave();

  Ref<Node> _selectedCharacter;
  Ref<Node> _windowTransform;
  Ref<Node> _colorBubbleTransform;
  int _ghostSelectedNum = -1;  // its colour
};
