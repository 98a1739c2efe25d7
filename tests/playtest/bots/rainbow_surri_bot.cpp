/*
 * Plays four screens: striking ghosts in windows, catching bubbles, brewing a potion and painting
 * a rainbow. Stirring the pot and painting both go through CoTraceArc, which leaves the finger
 * down when it ends. Its callers decide whether to lift it: the rainbow does so after each stroke,
 * while the stirring mostly runs on into the next move.
 */
#include "heroes/rainbow_surri/game1.h"
#include "heroes/rainbow_surri/game2_actor.h"
#include "heroes/rainbow_surri/game3.h"
#include "heroes/rainbow_surri/game4.h"
#include "playtest/bot.h"

namespace {

// Moves the finger along an arc about a point of the panel, pressing first if it is not down.
Routine CoTraceArc(Hand& hand, Vec2 center, float radius, float fromDegrees, float toDegrees, float seconds) {
  // Sixteen straight pieces stand in for the curve. On a full circle each turns 22.5 degrees, so
  // step 4 is at 90.
  constexpr float STEPS = 16;
  for (float step = 0; step <= STEPS; ++step) {
    const float angle = glm::mix(fromDegrees, toDegrees, step / STEPS) / DEGREES_PER_RADIAN;
    const Vec2 point = InPanel(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    // A finger that is already down is not pressed again; the first MoveTo slides it to the start
    // of the arc.
    if (!hand.IsDown()) co_await hand.Press(point);
    co_await hand.MoveTo(point, seconds / STEPS);
  }
}

Routine StrikeGhosts(Hand& hand, RainbowSurri_Game1& game) {
  if (IsTouchLocked()) co_return;
  // Rolled once for the move, so one roll applies to all the windows.
  const bool isCareless = hand.Chance(0.004f);
  const auto targets = Visible(Named(game, "Windows"), [isCareless](Node& node) {
    return CanBeHit(node) && (isCareless || node.HasTag(ETag::Collect));
  });
  if (targets.empty()) co_return;
  // The place is kept, not the node, so the tap goes to the window even if the ghost has left
  // during the rest.
  const Vec2 window = targets.front()->WorldPosition();
  co_await Hand::Rest(hand.Between(0.3f, 0.7f));
  co_await hand.Tap(window);
  co_await Hand::Rest(0.2f);
}

// It keeps to the left, goes for the nearest bubble that is still wanted, and never minds the crows.
Routine CatchBubbles(Hand& hand, RainbowSurri_Game2& game) {
  if (IsTouchLocked()) co_return;
  const Ref<Node> surri = Named(game, "Surri");
  if (!hand.IsDown()) co_await hand.Press(surri);
  const auto bubbles = Visible(Named(game, "Bubbles"), [surri](Node& node) {
    return CanBeHit(node) && node.X() > surri->X() && IsInReach(node.WorldPosition()) &&
           !RainbowSurri_Game2::isBubbleComplete.at(RainbowSurri_Game2_Actor::ColorOf(node));
  });
  if (bubbles.empty()) co_return;
  // The filter let through only bubbles to the right of Surri, so the smallest X is the nearest
  // one.
  const Ref<Node> nearest = *std::ranges::min_element(bubbles, {}, [](Ref<Node> bubble) { return bubble->X(); });
  // Takes the bubble's height but stays between 250 and 400 across, instead of chasing it to the
  // right.
  const Vec2 meeting = InPanel({hand.Between(250, 400), nearest->Y()});
  co_await hand.MoveTo(meeting, 0.35f);
  if (hand.Chance(0.03f)) co_await hand.Release();
}

Routine BrewPotion(Hand& hand, RainbowSurri_Game3& game) {
  using Game = RainbowSurri_Game3;
  if (IsTouchLocked()) co_return;
  if (game.CurrentStep() == Game::EStep::PotRolling) {
    // Starts and ends at the same angle, so with the finger still down the next move carries on
    // around the pot.
    co_await CoTraceArc(hand, Game::POT_CENTER, hand.Between(70, 110), 0, 360, 1.4f);
    if (hand.Chance(0.15f)) co_await hand.Release();
    co_return;
  }
  co_await Hand::Rest(hand.Between(0.5f, 1.2f));
  if (game.CurrentStep() == Game::EStep::PotInWater) {
    co_await hand.Tap(Named(game, "Bottle"));
  } else if (const auto materials = Visible(Named(game, "Tray"), CanBeHit); !materials.empty()) {
    // One drop in five lands 350 to the left of the pot's centre; the others stay within 130
    // across and 70 up or down.
    const Vec2 slip = hand.Chance(0.2f) ? Vec2(-350, 0) : Vec2(hand.Between(-130, 130), hand.Between(-70, 70));
    const Vec2 drop = InPanel(Game::POT_CENTER + slip);
    co_await hand.Drag(materials.front(), drop, 0.7f);
  }
}

Routine PaintRainbow(Hand& hand, RainbowSurri_Game4& /*game*/) {
  constexpr Vec2 BETWEEN_ITS_FEET{686, 170};
  if (IsTouchLocked()) co_return;
  co_await Hand::Rest(hand.Between(0.3f, 0.8f));
  // With a radius of 300 the stroke starts at (386, 170), passes (686, 470) and ends at (986,
  // 170).
  co_await CoTraceArc(hand, BETWEEN_ITS_FEET, hand.Between(210, 390), 180, 0, 2.5f);
  // Without this the next stroke would slide back to the start with the finger down, instead of
  // beginning with a new press.
  co_await hand.Release();
}

const BotFor<RainbowSurri_Game1> WINDOW_BOT(StrikeGhosts);
const BotFor<RainbowSurri_Game2> BUBBLE_BOT(CatchBubbles);
const BotFor<RainbowSurri_Game3> POTION_BOT(BrewPotion);
const BotFor<RainbowSurri_Game4> RAINBOW_BOT(PaintRainbow);

}  // namespace
