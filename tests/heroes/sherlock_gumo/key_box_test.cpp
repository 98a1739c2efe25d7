/*
 * Drags three keys from a bar to the keyhole of a box and checks that only the drawn one opens it.
 * The right key is a static number that the game before leaves behind, so the tests read it, or
 * set it before entering, instead of assuming one. Other tests cover the swelling of the key, the
 * hints, and keys that are let go where a drop must not count.
 */
#include "heroes/sherlock_gumo/game4.h"
#include "heroes/sherlock_gumo/game5.h"
#include "sherlock_test.h"

namespace {

// In screen coordinates, like the positions that OnScreen returns, so both can be ends of one
// drag.
constexpr Vec2 KEY_HOLE{563.5f, 461};
constexpr char REMINDER[] = "narr_sherlockgumo_game4_2_02";

class KeyBoxTest : public SherlockTest<SherlockGumo_Game5> {
 protected:
  Ref<Node> Key(int number) const { return Named(game, "KeyBar")->Child(number); }
};

TEST_F(KeyBoxTest, OnlyTheKeyOfTheDrawnKeyholeOpensTheBox) {
  for (int right = 0; right < 3; ++right) {
    // Must be set before the game is entered again, since that is when the box is set up for it.
    SherlockGumo_Game4::keyHoleNum = right;
    game = Enter<SherlockGumo_Game5>(EheroType::SherlockGumo);
    AwaitUnlock();

    // The next key, counted round: when 2 is right, 0 is the wrong one.
    const Ref<Node> wrong = Key((right + 1) % 3);
    const Vec2 slot = OnScreen(wrong);
    Drag(slot, KEY_HOLE, 0.3f);
    AwaitUnlock();
    EXPECT_EQ(TimesPlayed("eff_game4_2_boxopen"), 1);
    EXPECT_EQ(OnScreen(wrong), slot);
    // Wins add up over the rounds: in the round for key 1 the count is still 1 after the wrong key
    // and becomes 2 after the right one.
    EXPECT_EQ(gameEnds, right);

    Drag(OnScreen(Key(right)), KEY_HOLE, 0.3f);
    RunFor(7);
    EXPECT_EQ(gameEnds, right + 1);
  }
}

TEST_F(KeyBoxTest, OnlyTheRightKeySwellsAtTheKeyhole) {
  const auto scaleHeldAtKeyHole = [&](int number) {
    Press(OnScreen(Key(number)));
    MoveTo(KEY_HOLE, 0.3f);
    float scale = 0;
    // Keeps the largest scale of 30 frames, because the swelling takes time and a single reading
    // could miss it.
    for (int frame = 0; frame < 30; ++frame, Step()) scale = std::max(scale, Key(number)->Scale().x);
    // Leaves the keyhole before letting go, so that the right key goes back to the bar instead of
    // winning the game.
    MoveTo({1000, 400}, 0.1f);
    Release();
    RunFor(0.5f);
    return scale;
  };
  EXPECT_EQ(scaleHeldAtKeyHole((SherlockGumo_Game4::keyHoleNum + 1) % 3), 1);
  EXPECT_GT(scaleHeldAtKeyHole(SherlockGumo_Game4::keyHoleNum), 1.1f);
  EXPECT_EQ(Key(SherlockGumo_Game4::keyHoleNum)->Scale().x, 1);
}

TEST_F(KeyBoxTest, TheHintsRestAfterAWrongKeyAndComeBackAfterAMiss) {
  const Vec2 slot = OnScreen(Key((SherlockGumo_Game4::keyHoleNum + 1) % 3));
  Drag(slot, KEY_HOLE, 0.3f);
  // Forgets the sounds of the first drag, so that the counts below belong to the waiting alone.
  playedSounds.clear();
  RunFor(20);
  EXPECT_EQ(TimesPlayed(REMINDER) + TimesPlayed("eff_sticker"), 0);

  // This drop is far from the keyhole, a miss rather than a wrong key, and it starts the wait for
  // the hints again.
  Drag(slot, {1000, 400}, 0.3f);
  RunFor(10.5f);
  EXPECT_EQ(TimesPlayed(REMINDER), 1);
  EXPECT_EQ(TimesPlayed("eff_sticker"), 3);
}

TEST_F(KeyBoxTest, AKeyLetGoUnderThePopupOrOverAControlGoesBack) {
  const Ref<Node> key = Key(SherlockGumo_Game4::keyHoleNum);
  const Vec2 slot = OnScreen(key);
  DropUnderPopup(slot, KEY_HOLE);
  EXPECT_EQ(OnScreen(key), slot);
  DropOnControl(slot, KEY_HOLE);
  EXPECT_EQ(OnScreen(key), slot);
  EXPECT_FALSE(IsTouchLocked());
}

TEST_F(KeyBoxTest, ADragsReportsMeanNothingWithoutAPick) {
  game->HintStartCallBack();
  game->HintStopCallBack();
  game->FailCallBack();
  game->CompleteCallBack();
  EXPECT_FALSE(IsTouchLocked());
}

}  // namespace
