#include "playtest/monkey.h"

#include "core/shell_state.h"
#include "engine/scene/scenes.h"
#include "playtest/bot.h"

namespace {

Vec2 Anywhere(Hand& hand) {
  return Camera::ScreenToWorld({hand.Between(0, SCREEN_SIZE.x), hand.Between(0, SCREEN_SIZE.y)});
}

// Half of all touches go to something that can be hit, where chance alone would rarely land.
Vec2 Somewhere(Hand& hand, GameManager& heroScene) {
  const auto targets =
      Visible(heroScene, [](Node& node) { return node.Get<Collider>() && IsInReach(node.WorldPosition()); });
  if (targets.empty() || hand.Chance(0.5f)) return Anywhere(hand);
  const auto pick = static_cast<std::size_t>(hand.Between(0, static_cast<float>(targets.size())));
  return Hand::Aim(targets[pick % targets.size()]).Point();
}

// A press in a scene's last frame opens the popup of the next one, so its button is looked for in whichever
// scene is there.
Routine CoClosePopup(Hand& hand) {
  while (MainSceneState::isPopupState) {
    co_await Hand::Rest(hand.Between(0.1f, 1));
    const Ref<GameManager> heroScene = Scenes::Find<GameManager>();
    if (hand.Chance(0.5f) && heroScene) {
      co_await hand.Tap(Named(heroScene->UITransformPanel(), "NoButton"));
    } else {
      co_await hand.Release();
      Input::PressBackKey();
    }
    co_await Hand::Rest(0.1f);
  }
}

}  // namespace

Routine CoMonkeyBurst(Hand& hand, Ref<GameManager> heroScene) {
  const Ref<Node> home = Named(heroScene->UITransformPanel(), "HomeButton");
  for (float moves = hand.Between(1, 8); moves > 0 && heroScene; --moves) {
    const Vec2 point = Somewhere(hand, *heroScene);
    const float dice = hand.Between(0, 100);
    if (dice < 45) {
      co_await hand.Tap(point);
    } else if (dice < 70) {
      co_await hand.Drag(point, Somewhere(hand, *heroScene), hand.Between(0.05f, 0.7f));
    } else if (dice < 80) {
      co_await hand.Hold(point, hand.Between(0.2f, 1.5f));
    } else if (dice < 88) {
      co_await hand.Drag(point, home, hand.Between(0.1f, 0.5f));
    } else if (dice < 94) {
      co_await hand.Tap(home);
    } else {
      co_await hand.Press(point);  // the popup opens under a finger that is still down
      Input::PressBackKey();
    }
    co_await Hand::Rest(0.05f);
    co_await CoClosePopup(hand);
  }
  co_await hand.Release();
  co_await Hand::Rest(0.05f);
  co_await CoClosePopup(hand);
}
