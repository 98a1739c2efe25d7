/*
 * Opens a hero's scene at a chosen part and can hand the play to a bot. EnterPart starts the scene
 * with its opening, then swaps that for the wanted part unless the opening itself was asked for.
 */
#include "support/hero_test.h"

#include "core/layout.h"
#include "core/touch.h"
#include "engine/platform/interop.h"
#include "modules/sound/sound_manager.h"
#include "playtest/picked_hero.h"
#include "shell/hero_scene/game_manager.h"
#include "shell/hero_scene/openning.h"

Ref<Node> HeroTest::EnterPart(EheroType hero, const std::function<bool(Node&)>& isPart) {
  StartHeroScene(hero);
  Step();
  // Removing first keeps a single listener when a test enters twice; otherwise one end could count
  // double.
  GameManager::GameEndCallBackEvent.Remove(this);
  GameManager::GameEndCallBackEvent.Add(this, [this] { ++gameEnds; });

  Ref<Node> part;
  Scenes::Root().Walk([&](Node& node) {
    if (!part && isPart(node)) part = node;
    return !part;
  });
  if (part->Get<Openning>()) return part;

  Scenes::Find<Openning>()->GetNode().SetActive(false);
  // Cleared before the part is switched on, so TimesPlayed leaves out the opening but counts
  // sounds the part plays at once.
  SoundManager::Instance().StopAll();
  playedSounds.clear();
  part->SetActive(true);
  Step();
  return part;
}

bool HeroTest::PlayUntil(const std::function<bool()>& condition, float limitSeconds) {
  const Ref<Player> player = Player::Join(PlayerKind::Bot, options.seed);
  // Kept before the bot goes, since the closing step may change what the condition sees.
  const bool held = RunUntil(condition, limitSeconds);
  player->GetNode().Destroy();
  player->StopAllRoutines();
  Step();
  return held;
}

void HeroTest::AwaitUnlock() {
  EXPECT_TRUE(RunUntil([] { return !IsTouchLocked(); })) << "the touch lock stayed on";
}

void HeroTest::ReportBanner(int pixels) {
  EXPECT_EQ(BannerHeight(), 0);  // which also makes the bridge
  Interop::SendMessage("AndroidManager", "OnSuccessAddBanner", std::to_string(pixels));
  Step();
}
