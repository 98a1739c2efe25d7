/*
 * Plays one occupant of a window, from its appearance to its exit. It picks a ghost or a friend
 * among its children, shows it for a random time, then shuts the window and leaves. A strike stops
 * that routine and runs a reaction instead, which ends the same way. Leaving frees the slot in the
 * host's statics, and only then can the host's factory use the window again.
 */
#include "heroes/rainbow_surri/game1_window_character.h"

#include "heroes/rainbow_surri/game1.h"

namespace {

using Game = RainbowSurri_Game1;

// A ghost's clips follow on from these, by colour.
constexpr int GHOST_STANDING = 1;
constexpr int GHOST_STRUCK = 4;
constexpr int FRIEND_STRUCK = 2;

constexpr int CHARACTER_LOTS = 6;  // the last ghost gets all that are left over
constexpr int BUBBLES_PER_GHOST = 3;
constexpr float BUBBLE_TIME = 2;
constexpr Vec2 FRIEND_BUMP{-15, 50};
constexpr std::array PRAISE{"narr_rainbowwitchsurri_game1_03_01", "narr_rainbowwitchsurri_game1_03_02"};

}  // namespace

void RainbowSurri_Game1_WindowCharacter::OnStart() { StartRoutine(&RainbowSurri_Game1_WindowCharacter::CoGameLoop); }

void RainbowSurri_Game1_WindowCharacter::OnUpdate() {
  // The slots are not freed on this way out; the host clears them all at its next start.
  if (Game::_currentLevel != Game::ELevel::Final) return;
  CloseWindow();
  GetNode().Destroy();
}

Routine RainbowSurri_Game1_WindowCharacter::CoGameLoop() {
  // The parent of the bubbles comes right after the characters among the children.
  _colorBubbleTransform = GetNode().Child(CHARACTER_COUNT);
  _selectedCharacter = GetNode().Child(ChooseCharacter());
  _selectedCharacter->SetActive(true);
  if (IsGhost()) {
    PlayNarration("narr_rainbowwitchsurri_game1_08_01");
    _ghostSelectedNum = Random::Range(0, static_cast<int>(ESuccessParticleName::Size));
    // Colour 1, for example, stands in clip 2 and plays clip 5 when struck.
    _selectedCharacter->Get<SkeletonAnimation>()->Loop(GHOST_STANDING + _ghostSelectedNum);
  }
  co_await Wait(Random::Range(0.75f, 1.75f));

  CloseWindow();
  Game::_isETCCharacter.FreeNamed(_selectedCharacter->Name());
  Leave();
}

// A friend can be in only one window at a time.
int RainbowSurri_Game1_WindowCharacter::ChooseCharacter() {
  for (;;) {
    // Draws 0 to 5 and cuts anything past the last child back to it, so each friend has one lot in
    // six and the last ghost has the surplus.
    const int child = std::min(Random::Range(0, CHARACTER_LOTS), CHARACTER_COUNT - 1);
    if (child >= GHOST_CHILD) return child;
    // Draws again when that friend is already out. Ghosts are never refused, so the loop comes to
    // an end.
    if (Game::_isETCCharacter[child]) continue;
    Game::_isETCCharacter.Take(child);
    return child;
  }
}

bool RainbowSurri_Game1_WindowCharacter::IsGhost() const { return _selectedCharacter->HasTag(ETag::Collect); }

void RainbowSurri_Game1_WindowCharacter::OnContactEnter(Collider& /*other*/) {
  StartRoutine(&RainbowSurri_Game1_WindowCharacter::CoCharacterDeadAction);
  // Otherwise its timer could shut the window and destroy the node in the middle of the reaction.
  StopRoutine(&RainbowSurri_Game1_WindowCharacter::CoGameLoop);
  if (IsGhost()) {
    PlayEffect("eff_success");
    PlayNarration(Random::Pick(PRAISE));
    Game::currentGauge += 1 / COMPLETE_HIT_COUNT;
    Game::fail3Particle->SetParentTransform(_selectedCharacter);
    Game::fail3Particle->StartAction({0, 0});
  } else {
    PlayEffect("eff_game1_hitheadbangbang");
    PlayNarration("narr_rainbowwitchsurri_game1_04");
    Game::fail2Particle->SetParentTransform(_selectedCharacter);
    Game::fail2Particle->StartAction(FRIEND_BUMP);
  }
  // Tweens towards the running total, so a second hit within the quarter second loses nothing. For
  // a friend the total is unchanged.
  Tween(Game::gaugeBar).Fill(Game::currentGauge, 0.25f);
}

Routine RainbowSurri_Game1_WindowCharacter::CoCharacterDeadAction() {
  const Ref<SkeletonAnimation> figure = _selectedCharacter->Get<SkeletonAnimation>();
  // Turned off first, so that one character can't be struck and counted twice.
  _selectedCharacter->Get<Collider>()->SetEnabled(false);
  if (IsGhost()) {
    PlayEffect("narr_rainbowwitchsurri_game1_07_01", 1);
    for (int i = 0; i < BUBBLES_PER_GHOST; ++i) ReleaseBubble();
    figure->Play(GHOST_STRUCK + _ghostSelectedNum);
    co_await Wait(0.667f);
    CloseWindow();
    // The bubbles are descendants of this node and would vanish with it, so it stays until they
    // have risen. The window's slot stays taken meanwhile.
    co_await Wait(BUBBLE_TIME);
  } else {
    const bool isFirstFriend = _selectedCharacter->Name() == "0";
    PlayNarration(isFirstFriend ? "narr_rainbowwitchsurri_game1_06" : "narr_rainbowwitchsurri_game1_05");
    Game::_isETCCharacter.FreeNamed(_selectedCharacter->Name());
    figure->Play(FRIEND_STRUCK);
    co_await Wait(0.534f);
    CloseWindow();
  }
  Leave();
}

void RainbowSurri_Game1_WindowCharacter::ReleaseBubble() {
  // The child is a pattern to copy, one for each colour. The copy is switched on and destroyed at
  // the end of its rise.
  const Ref<Node> bubble = _colorBubbleTransform->Child(_ghostSelectedNum)->Clone(_colorBubbleTransform);
  bubble->SetActive(true);
  const glm::ivec2 drift{Random::Range(-75, 75), Random::Range(200, 370)};
  Tween(bubble).Move(drift, BUBBLE_TIME).Relative().OnComplete(this, [bubble] { bubble->Destroy(); });
  Tween(bubble).Scale(0.5f, BUBBLE_TIME);
  Tween(bubble).Fade(0, BUBBLE_TIME);
}

void RainbowSurri_Game1_WindowCharacter::CloseWindow() { Game::SetWindowOpen(_windowTransform, false); }

void RainbowSurri_Game1_WindowCharacter::Leave() {
  // Must come before the node goes, since its name is what identifies the slot.
  Game::isExist.FreeNamed(GetNode().Name());
  GetNode().Destroy();
}
