#pragma once

#include "support/hero_test.h"

// One of Detective Gumo's games, from the moment that the child may play.
template <class Game>
class SherlockTest : public HeroTest {
 protected:
  SherlockTest() { AwaitUnlock(); }

  // Of any six frames, one has no fixed step. A quick tap in each must silence the reminder, and
  // its release must start it again.
  void ExpectNoTouchIsLost(Vec2 point, std::string_view reminder) {
    for (int phase = 0; phase < 6; ++phase) {
      while (Time::Frame() % 6 != static_cast<unsigned>(phase)) Step();
      Tap(point);
      RunFor(9.5f);
      EXPECT_EQ(TimesPlayed(reminder), phase);
      RunFor(1);
      EXPECT_EQ(TimesPlayed(reminder), phase + 1);
      RunFor(8);
    }
  }

  // Carries a piece to a point, and lets it go only when the popup has opened.
  void DropUnderPopup(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to, 0.3f);
    Input::PressBackKey();
    Step(3);
    Release();
    Input::PressBackKey();
    RunFor(1);
  }

  // Carries a piece to a point that a control covers, and lets it go there.
  void DropOnControl(Vec2 from, Vec2 to) {
    FindNode("HomeButton")->SetPosition(to);
    Drag(from, to, 0.3f);
  }

  Ref<Game> game = Enter<Game>(EheroType::SherlockGumo);
};
