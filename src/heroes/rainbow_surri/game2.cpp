/*
 * Sends clouds, bubbles and crows from right to left in endless routines and speeds the flights up
 * as bubbles are caught. The catching is done by RainbowSurri_Game2_Actor, which raises
 * currentBubbleCount; OnUpdate compares that count with the level's limit. BubbleCompleteCallBack
 * marks a colour as finished, so CoBubbleFactory sends no more rows of it, and the third call ends
 * the game.
 */
#include "heroes/rainbow_surri/game2.h"

#include "toolkit/objects/object_pooling.h"

namespace {

constexpr float ENTRY_X = DESIGN_SIZE.x + 150;
constexpr float EXIT_X = -150;
constexpr float LOWEST_FLIGHT = 100;
constexpr float HIGHEST_FLIGHT = DESIGN_SIZE.y - 250;
constexpr float CLOUD_MARGIN = 50;

// Indexed by level, so VeryHard has no entry. The pace goes 1, 1.25, 1.5, 1.75.
constexpr std::array BUBBLES_TO_LEAVE_LEVEL{15.0f, 30.0f, 50.0f};
constexpr float PACE_PER_LEVEL = 0.25f;

constexpr int LONGEST_ROW = 3;
constexpr float BUBBLE_SPACING = 0.35f;
constexpr float FIRST_ROW_PAUSE = 0.5f;
constexpr float HASTE_PER_BUBBLE = 0.02f;

constexpr std::string_view CROW_CALL = "eff_game2_crow";

// From the pool on `parent`, at the right edge.
Ref<Node> TakeFlyer(Ref<Node> parent, float y) {
  const Ref<Node> flyer = parent->Get<ObjectPooling>()->GetObject(parent);
  flyer->SetPosition({ENTRY_X, y});
  flyer->SetScale(1);
  return flyer;
}

}  // namespace

void RainbowSurri_Game2::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_cloudParentTransoform", _cloudParentTransoform);
  fields.Required("_birdParentTransoform", _birdParentTransoform);
  fields.Required("_itemParentTransform", _itemParentTransform);
  fields.Required("_completeEvent", _completeEvent);
  fields.Operation("BubbleCompleteCallBack", &RainbowSurri_Game2::BubbleCompleteCallBack);
}

// Both members are static and outlive the object, so without this a second visit would begin with
// colours already complete.
void RainbowSurri_Game2::Initialized() {
  currentBubbleCount = 0;
  isBubbleComplete.fill(false);
}

void RainbowSurri_Game2::OnStart() {
  PlayMusic("music_4");
  PlayMusic("eff_game2_wind");
  Initialized();
  StartRoutine(&RainbowSurri_Game2::CoGameLoop);
}

Routine RainbowSurri_Game2::CoGameLoop() {
  LockTouch();
  StartRoutine(&RainbowSurri_Game2::CoCloudMoveAction);
  StartRoutine(&RainbowSurri_Game2::CoBubbleFactory);
  StartRoutine(&RainbowSurri_Game2::CoBirdFactory);
  co_await Wait(1.5f);
  PlayNarration("narr_rainbowwitchsurri_game2_01");
  UnlockTouch();
}

// What flies by

Routine RainbowSurri_Game2::CoCloudMoveAction() {
  const std::vector<Ref<Node>> clouds = _cloudParentTransoform->Children();
  for (const Ref<Node>& cloud : clouds) {
    cloud->SetPosition({ENTRY_X, Random::Range(CLOUD_MARGIN, DESIGN_SIZE.y - CLOUD_MARGIN)});
    Tween(cloud).MoveX(EXIT_X, static_cast<float>(Random::Range(6, 12))).Loops(FOREVER);
    co_await Wait(Random::Range(1.5f, 4.5f));
  }
}

Routine RainbowSurri_Game2::CoBubbleFactory() {
  for (;;) {
    int colour = 0;
    // The colour indexes both a flag and a pool, so the pools must stand in the order of the
    // actor's EColor. The frame between tries keeps this from spinning within one frame once all
    // colours are complete.
    do {
      colour = Random::Range(0, _itemParentTransform->ChildCount());
      co_await NextFrame();
    } while (isBubbleComplete.at(colour));

    const float y = Random::Range(LOWEST_FLIGHT, HIGHEST_FLIGHT);
    // The limit is drawn anew before each bubble: the first always flies, the second needs a draw
    // of 2 or 3, the third a draw of 3.
    for (int sent = 0; sent < Random::Range(1, LONGEST_ROW + 1); ++sent) {
      const Ref<Node> bubble = TakeFlyer(_itemParentTransform->Child(colour), y);
      FlyAcross(bubble).OnComplete(this, [bubble] {
        // The actor disables the collider of a bubble it catches and destroys that bubble itself
        // after the burst, so only a missed one is destroyed here.
        const bool wasMissed = bubble->Get<Collider>()->IsEnabled();
        if (wasMissed) bubble->Destroy();
      });
      co_await Wait(BUBBLE_SPACING);
    }
    // With 10 bubbles caught the pause is 0.5 - 0.2 = 0.3 seconds.
    co_await Wait(FIRST_ROW_PAUSE - HASTE_PER_BUBBLE * currentBubbleCount);
  }
}

Routine RainbowSurri_Game2::CoBirdFactory() {
  for (;;) {
    const Ref<Node> crow = TakeFlyer(_birdParentTransoform, Random::Range(LOWEST_FLIGHT, HIGHEST_FLIGHT));
    co_await Wait(static_cast<float>(Random::Range(3, 8)));

    _soundController->PlayEffectLoopWithInterval(CROW_CALL, 0, 0);
    FlyAcross(crow).OnComplete(this, [this, crow] {
      _soundController->StopEffectLoopWithInterval(CROW_CALL);
      crow->Destroy();
    });
  }
}

TweenHandle RainbowSurri_Game2::FlyAcross(Ref<Node> flyer) {
  const TweenHandle flight = Tween(flyer).MoveX(EXIT_X, OBJECT_MOVE_TIME);
  flight.SetTimeScale(Pace());
  // Finished flights are dropped here, or the list would grow all game. The living ones are kept
  // so that LevelUp can change their speed in mid-air.
  std::erase_if(_objectTweens, [](const TweenHandle& tween) { return !tween.IsAlive(); });
  _objectTweens.push_back(flight);
  return flight;
}

// The levels and the end

float RainbowSurri_Game2::Pace() const { return 1 + PACE_PER_LEVEL * static_cast<float>(_currentLevel); }

void RainbowSurri_Game2::OnUpdate() {
  // VeryHard must leave before the lookup below, which would throw for it.
  if (IsTouchLocked() || _currentLevel == ELevel::VeryHard) return;
  const int level = static_cast<int>(_currentLevel);
  if (currentBubbleCount >= BUBBLES_TO_LEAVE_LEVEL.at(level)) LevelUp(static_cast<ELevel>(level + 1));
}

void RainbowSurri_Game2::LevelUp(ELevel eLevel) {
  if (eLevel == ELevel::VeryHard) StopRoutine(&RainbowSurri_Game2::CoBirdFactory);
  // Set before the loop, because Pace() reads it. Crows already in the air fly on, only faster.
  _currentLevel = eLevel;
  for (const TweenHandle& flight : _objectTweens) flight.SetTimeScale(Pace());
}

void RainbowSurri_Game2::BubbleCompleteCallBack(int bubbleNum) {
  isBubbleComplete.at(bubbleNum) = true;
  // This counts calls, not colours, so each colour may be reported only once.
  if (++_bubbleCompleteCount == BUBBLE_COUNT) CompleteGame();
}

void RainbowSurri_Game2::CompleteGame() {
  StopRoutine(&RainbowSurri_Game2::CoBubbleFactory);
  LockTouch();
  for (const Ref<Node>& crow : _birdParentTransoform->Children()) crow->SetActive(false);
  _itemParentTransform->Walk([](Node& node) {
    if (node.Get<SpriteRenderer>()) Tween(node).Fade(0, 0.25f);
    return true;
  });
  _completeEvent.Raise();
}
