#pragma once

#include "playtest/player.h"
#include "support/game_test.h"

// A hero's real scene, entered at any of its parts.
class HeroTest : public GameTest {
 protected:
  // Loads the scene and goes straight to the part whose component is a `Part`, with the touch lock off.
  template <class Part>
  Ref<Part> Enter(EheroType hero) {
    return EnterPart(hero, [](Node& node) { return static_cast<bool>(node.Get<Part>()); })->template Get<Part>();
  }

  // Lets the bot play until the condition holds, then lifts its finger. False if it has not within the limit.
  [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float limitSeconds = 300);

  // Runs until the child may touch.
  void AwaitUnlock();

  // Tells the game, as the platform would, that an advert banner of so many pixels has come.
  void ReportBanner(int pixels);

  int TimesPlayed(std::string_view key) const { return static_cast<int>(std::ranges::count(playedSounds, key)); }

  int gameEnds = 0;  // raises of the game-end event

 private:
  Ref<Node> EnterPart(EheroType hero, const std::function<bool(Node&)>& isPart);
};
