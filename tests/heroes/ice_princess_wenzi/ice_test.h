#pragma once

#include "support/hero_test.h"

// One of Ice Princess Wenzi's games, with its intro over.
template <class Game>
class IceTest : public HeroTest {
 protected:
  void SetUp() override {
    game = Enter<Game>(EheroType::IcePrincessWenzi);
    AwaitUnlock();
    wenzi = Named(game, "Wenzi");
  }

  // The point that lies so many degrees above the horizontal from Wenzi.
  Vec2 Toward(float degrees, float distance) const {
    const float radians = degrees / DEGREES_PER_RADIAN;
    return wenzi->Position() + Vec2(std::cos(radians), std::sin(radians)) * distance;
  }

  Ref<Game> game;
  Ref<Node> wenzi;
};
