/*
 * Carries numbers from a bar onto pillars that rise and let Gumo climb, in strict order from 0.
 * The sticker bar judges each drop and counts the placed ones, while the game counts Gumo's steps,
 * which finish later; a test must wait for the step before it carries the next number. The climb
 * ends by showing the one keyhole whose index the key box game uses.
 */
#include "heroes/sherlock_gumo/game4.h"
#include "heroes/sherlock_gumo/game4_stickers.h"
#include "sherlock_test.h"

namespace {

class PillarClimbTest : public SherlockTest<SherlockGumo_Game4> {
 protected:
  void Carry(int number, int pillar) { Drag(OnScreen(bar->BarSticker(number)), OnScreen(bar->Outline(pillar)), 0.3f); }

  // A returned number leaves three traces: nothing counted as placed, its copy on the pillar
  // hidden, and the sticker on the bar in full colour again.
  void ExpectBackOnTheBar(int number) {
    EXPECT_EQ(bar->PlacedCount(), 0);
    EXPECT_FALSE(bar->Copy(number)->IsActive());
    EXPECT_EQ(bar->BarSticker(number)->Get<Renderer>()->color, WHITE);
  }

  Ref<SherlockGumo_Game4_Stickers> bar = game->GetNode().GetInChildren<SherlockGumo_Game4_Stickers>();
};

TEST_F(PillarClimbTest, ANumberOutOfOrderIsAMissOnAnyPillar) {
  // Number 1 fails on its own pillar as well as on pillar 0, because 0 has not been placed yet.
  Carry(1, 1);
  Carry(1, 0);
  EXPECT_EQ(TimesPlayed("eff_fail"), 2);
  ExpectBackOnTheBar(1);
}

TEST_F(PillarClimbTest, EachNumberRaisesItsPillarToWhereGumoLands) {
  const Ref<Node> gumo = Named(game, "Gumo");
  for (int number = 0; number < bar->StickerCount(); ++number) {
    const Ref<Node> pillar = Named(game, "Pillars")->Child(number);
    // Read before the drop, since the pillar moves as soon as the number is placed.
    const float height = pillar->Y();
    Carry(number, number);
    ASSERT_TRUE(RunUntil([&] { return game->StepsTaken() == number + 1; }));
    // The rise grows with the number: 0 for the first pillar, 41.5 for the second, 83 for the
    // third.
    EXPECT_FLOAT_EQ(pillar->Y() - height, 41.5f * static_cast<float>(number));
    EXPECT_LT(glm::distance(gumo->Position(), pillar->Position()), 1);

    Tap(bar->BarSticker(number));
    // Each pick plays the sound once, so after number 1 has been carried the count is 2, and the
    // extra tap must not make it 3.
    EXPECT_EQ(TimesPlayed("eff_btn"), number + 1) << "a placed number cannot be picked again";
  }
  EXPECT_EQ(TimesPlayed("eff_game4_icecavesuccess"), 1);
  for (const Ref<Node>& keyHole : Named(game, "Box")->Children()) {
    EXPECT_EQ(keyHole->IsActive(), keyHole->SiblingIndex() == SherlockGumo_Game4::keyHoleNum);
  }
}

TEST_F(PillarClimbTest, ANumberLetGoUnderThePopupOrOverAControlGoesBack) {
  DropUnderPopup(OnScreen(bar->BarSticker(0)), OnScreen(bar->Outline(0)));
  ExpectBackOnTheBar(0);
  DropOnControl(OnScreen(bar->BarSticker(0)), OnScreen(bar->Outline(0)));
  ExpectBackOnTheBar(0);
  // One failure sound for each of the two drops, so neither was ignored silently.
  EXPECT_EQ(TimesPlayed("eff_fail"), 2);
}

TEST(PillarSeatTest, EveryNumberHasAPlaceInItsSeat) {
  // Numbers outside 0 to 2, negative ones included, get a zero offset.
  const std::vector<std::pair<int, Vec2>> cases{{0, {2, 0}}, {1, {3, 0}}, {2, {3, 6}}, {3, {}}, {9, {}}, {-1, {}}};
  for (const auto& [number, place] : cases)
    EXPECT_EQ(SherlockGumo_Game4_Stickers::PlaceInSeat(number), place) << number;
}

TEST_F(PillarClimbTest, ADragsReportsMeanNothingWithoutAPick) {
  // Entering the game has already played sounds; without this the check for silence could not
  // pass.
  playedSounds.clear();
  bar->ProgressCallBack();
  bar->HintStartCallBack();
  bar->SuccessCallBack();
  bar->FailCallBack();
  EXPECT_THAT(playedSounds, testing::IsEmpty());
  ExpectBackOnTheBar(0);
}

}  // namespace
