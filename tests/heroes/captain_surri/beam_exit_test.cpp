/*
 * Checks what an enemy does after the beam leaves it. The fixture enters the game, lets two
 * seconds pass and works with the first enemy; a test puts a beam on it, destroys the beam at a
 * chosen moment and looks at the sounds or the animation that follow.
 */
#include "heroes/captain_surri/game3.h"
#include "heroes/captain_surri/game3_enemy.h"
#include "support/hero_test.h"

namespace {

// An enemy takes up its attacks when the beam leaves it, but not at any price.
class BeamExitTest : public HeroTest {
 protected:
  BeamExitTest() { RunFor(2); }

  Ref<Node> PutBeamOnEnemy() {
    // Built as the enemy's child, the beam stays on it wherever it moves. The caller gets the
    // node, to end the beam by destroying it.
    const Ref<Node> beam = Build("{name: Laiser, tag: ActorAttack, BoxCollider: {size: [50, 50]}}", enemy->GetNode());
    EXPECT_TRUE(RunUntil([&] { return enemy->IsInBeam(); }, 1));
    return beam;
  }

  const Ref<CaptainSurri_Game3> game = Enter<CaptainSurri_Game3>(EheroType::CaptainSurri);
  const Ref<CaptainSurri_Game3_Enemy> enemy = FindNode("Enemies")->Child(0)->Get<CaptainSurri_Game3_Enemy>();
};

TEST_F(BeamExitTest, AWindUpStillEndsInItsMissile) {
  ASSERT_TRUE(RunUntil([&] { return enemy->IsWindingUp(); }));
  PutBeamOnEnemy()->Destroy();
  RunFor(0.8f);
  EXPECT_FALSE(enemy->IsWindingUp());
  EXPECT_EQ(TimesPlayed("eff_game3_gun3"), 1);
}

TEST_F(BeamExitTest, ADefeatedEnemyStaysDown) {
  constexpr int DEAD_ANIMATION = 4;
  const Ref<Node> beam = PutBeamOnEnemy();
  ASSERT_TRUE(RunUntil([&] { return enemy->IsDefeated(); }));
  beam->Destroy();
  // Long enough for a resumed attack to show: it would have replaced the defeat animation.
  RunFor(0.9f);
  EXPECT_TRUE(enemy->GetNode().Get<SkeletonAnimation>()->IsPlaying(DEAD_ANIMATION));
}

}  // namespace
