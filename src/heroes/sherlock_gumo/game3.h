#pragma once

#include <vector>

#include "heroes/shared/mini_game.h"

// The hunt for three keys among four bags, on one of several maps. Gumo, SherlockGumo_Game3_Actor,
// plays and ends it.
class SherlockGumo_Game3 final : public MiniGame {
 public:
  static constexpr int TREASURE_COUNT = 4;

  void Describe(Fields& fields) override;

  int SelectedMapNum() const { return _selectedMapNum; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine CoGameLoop();

  Ref<Node> _mapParentTransform, _treasureParentTransform;
  std::vector<Vec2> _treasurePos;  // TREASURE_COUNT for each map
  Ref<Node> _rockObj;              // it makes way for a banner

  int _selectedMapNum = 0;
};
