/*
 * Lets Gumo collect bags, open them for keys or a bomb, and carry the keys to the cave. Most tests
 * put him straight onto a bag or the cave and step a few frames so that physics reports the
 * contact, instead of steering him there. The map is chosen anew on each entry, so the last test
 * enters repeatedly until every layout has been measured.
 */
#include <set>

#include "heroes/sherlock_gumo/game3_actor.h"
#include "sherlock_test.h"

namespace {

constexpr char REMINDER[] = "narr_sherlockgumo_game3_02";

class HuntTest : public SherlockTest<SherlockGumo_Game3> {
 protected:
  // Touching a bag takes it in hand and locks the touch for a while; the tap at the centre that
  // opens it counts only after the unlock. The method returns when the hand is empty again, so
  // calls can follow one another.
  void Open(int number) {
    gumo->SetPosition(bags->Child(number)->Position());
    Step(3);
    AwaitUnlock();
    Step();
    Tap(DESIGN_CENTER);
    ASSERT_TRUE(RunUntil([&] { return !actor->BagInHand(); }));
  }

  void VisitCave() {
    // Takes him away from the cave first, so that arriving there is a new contact even if he was
    // already standing in it.
    gumo->SetPosition({100, 100});
    Step(3);
    gumo->SetPosition(Named(game, "Cave")->Position());
    Step(3);
  }

  Ref<Node> gumo = Named(game, "Gumo");
  Ref<Node> bags = Named(game, "Bags");
  Ref<SherlockGumo_Game3_Actor> actor = gumo->Get<SherlockGumo_Game3_Actor>();
};

TEST_F(HuntTest, AGameWithoutATapParticleTakesTapsAllTheSame) {
  Named(game, "TapParticle")->Destroy();
  // Lets the destruction take effect before the tap looks for the particle.
  Step();
  Tap({100, 100});
  RunFor(1);
  EXPECT_EQ(TimesPlayed("eff_game2_turn"), 1);
}

TEST_F(HuntTest, GumoStopsJustAboveTheFingerWithBlimoBesideHim) {
  Press({100, 100});
  RunFor(3);
  // The finger is at height 100 and he stops 35 above it, so that it does not hide him.
  EXPECT_EQ(gumo->Position(), Vec2(100, 135));
  EXPECT_EQ(gumo->Scale(), Vec2(-1.2f, 1.2f));
  EXPECT_EQ(TimesPlayed("eff_game2_turn"), 1);
  EXPECT_NEAR(glm::distance(Named(game, "Blimo")->Position(), gumo->Position()), 145, 10);
}

TEST_F(HuntTest, NoTouchIsLostBetweenFixedSteps) { ExpectNoTouchIsLost(gumo->Position(), REMINDER); }

TEST_F(HuntTest, FourBagsHoldThreeKeysAndOneBombAndTheCaveWantsAllThreeKeys) {
  Open(0);
  Open(1);
  VisitCave();
  // Two bags hold at most two of the three keys, whichever bag has the bomb, so the cave can only
  // give its hint here.
  EXPECT_EQ(TimesPlayed("eff_game3_packhint"), 1);
  EXPECT_FALSE(IsTouchLocked());
  RunFor(1);

  Open(2);
  Open(3);
  EXPECT_EQ(TimesPlayed("eff_bomb"), 1);
  for (const Ref<Node>& key : Named(game, "Keys")->Children()) EXPECT_TRUE(key->IsActive());
  VisitCave();
  EXPECT_EQ(TimesPlayed("eff_game3_cavesuccess"), 1);
}

TEST_F(HuntTest, AReleaseAfterTheEndDoesNotSpoilTheCheer) {
  for (int bag = 0; bag < SherlockGumo_Game3::TREASURE_COUNT; ++bag) Open(bag);
  // The finger stays down while he walks into the cave and the game ends; the release then arrives
  // under the lock, where it must not replace the cheer with another clip.
  Press(Named(game, "Cave")->Position());
  ASSERT_TRUE(RunUntil(IsTouchLocked));
  Release();
  RunFor(1);
  EXPECT_TRUE(gumo->Get<SkeletonAnimation>()->IsPlaying(4));
  RunFor(15);
  EXPECT_EQ(TimesPlayed(REMINDER), 0);
}

TEST_F(HuntTest, OnNoMapCanGumoTouchTwoBagsAtOnce) {
  // Two bags are too close if their centres are nearer than Gumo's width plus both swollen radii
  // and the bounce. The radius is 220 * 0.285 = 62.7, so the bags and the bounce alone need 2 *
  // 62.7 + 50 = 175.4.
  constexpr float SWOLLEN_BAG_RADIUS = 220 * 0.285f;
  constexpr float BOUNCE = 50;
  const float reach = gumo->Get<Collider>()->WorldBounds().Size().x + 2 * SWOLLEN_BAG_RADIUS + BOUNCE;
  const int mapCount = Named(game, "Maps")->ChildCount();

  std::set<int> seen;
  // Maps may repeat between entries, so the set tells when all have come up; 40 visits is the
  // limit, and the check after the loop fails if one is still unseen.
  for (int visit = 0; visit < 40 && std::ssize(seen) < mapCount; ++visit) {
    game = Enter<SherlockGumo_Game3>(EheroType::SherlockGumo);
    seen.insert(game->SelectedMapNum());
    const std::vector<Ref<Node>> all = Named(game, "Bags")->Children();
    for (const Ref<Node>& one : all) {
      const auto isNear = [&](Ref<Node> other) { return glm::distance(one->Position(), other->Position()) < reach; };
      // The count includes the bag itself, at distance 0, so 1 means that no other bag is near.
      EXPECT_EQ(std::ranges::count_if(all, isNear), 1) << one->Name() << " of map " << game->SelectedMapNum();
    }
  }
  EXPECT_EQ(std::ssize(seen), mapCount);
}

}  // namespace
