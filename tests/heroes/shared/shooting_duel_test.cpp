/*
 * Runs the shooting duel from its scene file, with fields overridden by text, and steers the hero
 * frame by frame to see who fires, who is hit and when the duel completes. Begin builds the scene
 * and leaves the finger holding the hero. Steer is the single step from which SteerUntil, Defeat
 * and CatchItem are made, and ShotsIn counts bullets by watching the pools. Tests that need a
 * quiet scene disarm the hero, hold back items or power attacks, or give the enemy more hits than
 * they will deal.
 */
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/touch.h"
#include "heroes/shared/shooting_duel/shooting_game_actor.h"
#include "heroes/shared/shooting_duel/shooting_game_enemy.h"
#include "heroes/shared/shooting_duel/shooting_game_manager.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

constexpr float MUZZLE_DROP = 50;  // the hero's shots and beam are this far below the finger
constexpr float HERO_X = 200;
constexpr const char* CRY_CLIP = "2";
constexpr const char* DEAD_CLIP = "4";

// Changes to the scene
const std::string NO_ITEMS = "_superItemMakeDelayTime: 1000";
// The overrides end in a comma because Begin puts them directly before the manager's entry in the
// same braces.
const std::string UNARMED_HERO = "Hero: {ShootingGameActor: {_normalBullets: []}}, ";
const std::string LASER_HERO = "Hero: {ShootingGameActor: {_normalBullets: [], _isSuperModeBulletLaiser: true}}, ";

// The first enemy stands still, with these other fields changed too.
std::string StillBobber(const std::string& fields) {
  // The given fields join _moveActionNum in one set of braces, so they are passed without braces
  // or a comma at the end.
  return "Bobber: {ShootingGameEnemy: {_moveActionNum: Spiral, " + fields + "}}, ";
}

class ShootingDuelTest : public GameTest {
 protected:
  // Builds the duel, with changes to the manager's fields and to other nodes, and takes hold of the hero.
  void Begin(const std::string& managerFields, const std::string& overrides = "") {
    std::stringstream scene;
    // The overrides are appended to the scene's text before it is parsed, so the nodes are built
    // with the changed values from the start.
    scene << std::ifstream(DUEL_SCENE).rdbuf() << "override: {" << overrides << "Manager: {ShootingGameManager: {"
          << managerFields << "}}}";
    BuildStage();
    Node::Build(Data::Parse(scene.str(), DUEL_SCENE), FindNode("Game"));
    // Counting instead of setting a flag lets the tests see that completion comes exactly once.
    FindNode("Manager")->Get<ShootingGameManager>()->_completeEvent.Add(this, [this] { ++completions; });
    hero = FindNode("Hero")->Get<ShootingGameActor>();
    LockTouch();
    RunFor(0.9f);
    Press(hero->GetNode().Position());
  }

  static Ref<ShootingGameEnemy> Enemy(std::string_view name) { return FindNode(name)->Get<ShootingGameEnemy>(); }
  static bool Shows(NodeArg fighter, const char* clip) { return fighter->Get<SkeletonAnimation>()->IsPlaying(clip); }

  static std::vector<Ref<Node>> Shown(std::string_view parent) {
    std::vector<Ref<Node>> nodes = FindNode(parent)->Children();
    // Bullets and effects that are not in use stay in their pool as inactive children, so
    // ChildCount tells how many were made and Shown tells which are out.
    std::erase_if(nodes, [](const Ref<Node>& node) { return !node->IsActive(); });
    return nodes;
  }

  // One frame of dragging the hero to a height. A missile knocks her out of the hand: she is picked up again.
  void Steer(float y) {
    if (IsTouchLocked()) {
      // The old hold is of no use after a lock. The finger is lifted here, and once touch is free
      // a later call presses the hero again; she moves to the wanted height from the call after
      // that.
      if (Input::PointerIsHeld()) Release();
      Step();
    } else if (Input::PointerIsHeld()) {
      MoveTo({HERO_X, y});
    } else {
      Press(hero->GetNode().Position());
    }
  }

  // The height is a function because its target moves and has to be read every frame. After 3600
  // frames the loop gives up, and the last check of the condition makes the result false.
  [[nodiscard]] bool SteerUntil(const std::function<float()>& height, const std::function<bool()>& condition) {
    constexpr int MAX_FRAMES = 60 * 60;
    for (int frame = 0; frame < MAX_FRAMES && !condition(); ++frame) Steer(height());
    return condition();
  }

  [[nodiscard]] bool Defeat(Ref<ShootingGameEnemy> enemy) {
    // The hero is held 50 above the enemy so that her shots are level with it: for an enemy at 360
    // she flies at 410.
    return SteerUntil([&] { return enemy->GetNode().Y() + MUZZLE_DROP; }, [&] { return enemy->IsDefeated(); });
  }

  // Waits out of the line of fire for a super item, and flies into it.
  [[nodiscard]] bool CatchItem() {
    const auto height = [] {
      for (const Ref<Node>& item : Shown("Items")) {
        // An item counts as near once it is left of 260. Until then she waits at 620.
        if (item->X() < HERO_X + 60) return item->Y();
      }
      return 620.0f;
    };
    // The result is kept before she returns to 620, because that step takes time in which the
    // super mode goes on.
    const bool isCaught = SteerUntil(height, [&] { return hero->IsSuperMode(); });
    Steer(620);
    return isCaught;
  }

  // The bullets that leave each pool in the time to come.
  std::map<std::string, int> ShotsIn(float seconds) {
    std::map<std::string, int> shots;
    for (float time = 0; time < seconds; time += Time::FRAME) {
      std::map<std::string, std::vector<Ref<Node>>> flying;
      for (const char* pool : {"Stars", "BigStars", "Goo", "Rocks", "Missiles"}) flying[pool] = Shown(pool);
      Step();
      for (const auto& [pool, before] : flying) {
        // A bullet is new if it was not shown one frame earlier: A and B before, B and C after,
        // counts one. A pool with nothing shown gets no entry, and reading it later through the
        // map's brackets gives 0.
        for (const Ref<Node>& bullet : Shown(pool)) shots[pool] += std::ranges::count(before, bullet) == 0;
      }
    }
    return shots;
  }

  Ref<ShootingGameActor> hero;
  int completions = 0;
};

TEST_F(ShootingDuelTest, EnemiesComeOneAfterAnotherUpToTheCompletionEvent) {
  Begin(NO_ITEMS);
  const std::pair<const char*, int> enemies[] = {{"Bobber", 12}, {"Circler", 16}, {"Rover", 20}};
  for (const auto& [name, hits] : enemies) {
    const Ref<ShootingGameEnemy> enemy = Enemy(name);
    ASSERT_TRUE(RunUntil([&] { return enemy->IsLive(); }, 1.1f)) << name;
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(Defeat(enemy)) << name;
    EXPECT_THAT(Shown("Enemies"), ElementsAre(FindNode(name)));
    // The defeated enemy stays on screen for at least 0.9 seconds, and the next one must not
    // appear beside it.
    RunFor(0.9f);
    EXPECT_THAT(Shown("Enemies"), ElementsAre(FindNode(name)));
    EXPECT_TRUE(Shows(enemy, DEAD_CLIP));
    EXPECT_EQ(enemy->HitCount(), hits);
  }
  RunFor(10);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Shown("Enemies").empty());
  // The three enemies take 12 + 16 + 20 = 48 hits, so a handful of stars is enough only if they
  // are used again.
  EXPECT_LE(FindNode("Stars")->ChildCount(), 5) << "bullets that hit must go back to their pool";
  EXPECT_EQ(FindNode("EnemyHits")->ChildCount(), 2);
  EXPECT_EQ(FindNode("HeroHits")->ChildCount(), 2);
}

TEST_F(ShootingDuelTest, TheEndlessModeSendsCopiesWhateverIsDefeated) {
  Begin("_appearKind: OneOnMany");
  const Ref<Node> enemies = FindNode("Enemies");
  constexpr int ORIGINALS = 3;
  const double start = Time::Frame() * Time::FRAME;
  // The copies are added behind the three originals, so the first has index 3. Each one is
  // defeated before the next is looked at.
  for (int copy = ORIGINALS; copy < ORIGINALS + 5; ++copy) {
    ASSERT_TRUE(RunUntil([&] { return enemies->ChildCount() > copy; }));
    ASSERT_TRUE(Defeat(enemies->Child(copy)->Get<ShootingGameEnemy>()));
  }
  // A copy is due every 4 seconds however fast they are defeated: after 20 seconds there should be
  // 5, give or take one.
  EXPECT_NEAR(enemies->ChildCount() - ORIGINALS, (Time::Frame() * Time::FRAME - start) / 4, 1);
  EXPECT_EQ(completions, 0);

  std::set<std::string> copied;
  for (const Ref<Node>& enemy : enemies->Children()) {
    if (enemy->SiblingIndex() < ORIGINALS) {
      EXPECT_FALSE(enemy->IsActive());
    } else {
      copied.insert(enemy->Name());
    }
  }
  // More than one name among the copies shows that they are not all made from the same original.
  EXPECT_GT(copied.size(), 1u);
}

TEST_F(ShootingDuelTest, PowerBulletsReplaceTheFireWhileNothingTouchesTheHero) {
  // With 1000 hits to take and 1000 seconds to its power attack, the enemy neither falls nor sends
  // a missile during the two rounds.
  Begin("", StillBobber("_hitTotalCount: 1000, _powerAttackWaitForTime: 1000"));
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(CatchItem());
    const int items = FindNode("Items")->ChildCount();
    EXPECT_FALSE(Shown("SuperSky").empty());
    Steer(360 + MUZZLE_DROP);
    RunFor(0.8f);

    // Each hit makes the enemy start its fire again, with a shot that flies through the hero.
    auto shots = ShotsIn(3);
    EXPECT_EQ(shots["Stars"], 0);
    // About four power bullets a second for three seconds, and an enemy shot for each of them.
    EXPECT_NEAR(shots["BigStars"], 12, 1);
    EXPECT_NEAR(shots["Goo"], 12, 1);
    // The hero is at x = 200, so goo left of 0 has flown past her; that no hero hit shows means it
    // went through.
    EXPECT_TRUE(std::ranges::any_of(Shown("Goo"), [](const Ref<Node>& goo) { return goo->X() < 0; }));
    EXPECT_TRUE(Shown("HeroHits").empty());

    Steer(620);
    ASSERT_TRUE(RunUntil([&] { return !hero->IsSuperMode(); }, 0.2f));
    EXPECT_TRUE(Shown("SuperSky").empty());
    shots = ShotsIn(5.8f);
    EXPECT_EQ(shots["Stars"], 11);
    EXPECT_EQ(shots["BigStars"], 0);
    EXPECT_EQ(FindNode("Items")->ChildCount(), items) << "the next item comes a full delay after the super mode";
  }
}

TEST_F(ShootingDuelTest, TheLaserHitsFiveTimesASecondAndSilencesTheEnemy) {
  Begin("", LASER_HERO + StillBobber("_hitTotalCount: 1000, _powerAttackWaitForTime: 1000"));
  const Ref<ShootingGameEnemy> enemy = Enemy("Bobber");
  ASSERT_TRUE(CatchItem());
  // She waits at 620 with the beam out, well above the enemy, so no hit may have been counted yet.
  RunFor(0.6f);
  ASSERT_EQ(enemy->HitCount(), 0);

  // Coming back between two hits must not double them.
  for (const float y : {400, 620, 400}) {
    Steer(y);
    Step(2);
  }
  // One hit for the first touch and one more in the whole short back and forth, not an extra one
  // for the return.
  EXPECT_EQ(enemy->HitCount(), 2);
  EXPECT_TRUE(Shows(enemy, CRY_CLIP));
  EXPECT_EQ(Shown("EnemyHits").at(0)->Position(), enemy->GetNode().Position());
  // Two seconds at five hits a second add ten: 2 + 10 = 12.
  RunFor(2);
  EXPECT_EQ(enemy->HitCount(), 12);

  ASSERT_TRUE(RunUntil([&] { return !hero->IsSuperMode(); }));
  const int hits = enemy->HitCount();
  EXPECT_EQ(FindNode("Beam")->Scale(), Vec2(0, 1));
  // The beam is gone, but the enemy it silenced does not fire in the next three seconds either.
  EXPECT_EQ(ShotsIn(3)["Goo"], 0);
  EXPECT_EQ(enemy->HitCount(), hits);
  EXPECT_FALSE(Shows(enemy, CRY_CLIP));
}

class LaserDefeatTest : public ShootingDuelTest, public testing::WithParamInterface<int> {};
// The value is the number of hits the enemy can take: with 1 the first touch of the beam defeats
// it, with 4 it is already under the beam when it falls.
INSTANTIATE_TEST_SUITE_P(ByTheFirstHitOrALaterOne, LaserDefeatTest, testing::Values(1, 4));

TEST_P(LaserDefeatTest, LeavesTheLastAnimationAlone) {
  Begin("_enemys: [Bobber]",
        LASER_HERO + StillBobber("_powerAttackWaitForTime: 1000, _hitTotalCount: " + std::to_string(GetParam())));
  const Ref<ShootingGameEnemy> enemy = Enemy("Bobber");
  ASSERT_TRUE(CatchItem());
  ASSERT_TRUE(Defeat(enemy));
  // Moving away takes the beam off an enemy that is already defeated. The end of that contact must
  // not replace the last animation.
  Steer(620);
  RunFor(0.5f);
  EXPECT_TRUE(Shows(enemy, DEAD_CLIP));
  EXPECT_TRUE(RunUntil([&] { return !enemy->IsLive(); }, 5));
  EXPECT_EQ(completions, 1);
}

TEST_F(ShootingDuelTest, OnlyAMissileStopsTheHerosFireAndTheDrag) {
  Begin(NO_ITEMS, StillBobber("_hitTotalCount: 1000, _powerAttackWaitForTime: 6"));
  const Ref<Collider> body = hero->GetNode().Get<Collider>();
  MoveTo({1000, 360});
  // The finger went to x = 1000, but the hero goes no further right than 600.
  EXPECT_EQ(hero->GetNode().Position(), Vec2(600, 360));

  ASSERT_TRUE(RunUntil([&] { return Shows(hero, CRY_CLIP); }, 3));
  EXPECT_FALSE(body->IsEnabled());
  // An ordinary shot has made her cry and switched her collider off, yet she still follows the
  // finger and keeps firing.
  MoveTo({600, 620});
  EXPECT_EQ(hero->GetNode().Y(), 620);
  EXPECT_EQ(ShotsIn(0.99f)["Stars"], 2);

  ASSERT_TRUE(RunUntil([] { return !Shown("Missiles").empty(); }));
  // Back into the line of fire so that the missile meets her. The lock that follows is the sign
  // that it did.
  MoveTo({600, 360});
  ASSERT_TRUE(RunUntil(IsTouchLocked, 1));
  MoveTo({600, 620});
  EXPECT_EQ(hero->GetNode().Y(), 360);
  // Her fire is silent for at least 1.4 seconds, and the lock has to end within 0.3 more.
  EXPECT_EQ(ShotsIn(1.4f)["Stars"], 0);
  ASSERT_TRUE(RunUntil([] { return !IsTouchLocked(); }, 0.3f));
  EXPECT_TRUE(body->IsEnabled());
  EXPECT_EQ(ShotsIn(1.2f)["Stars"], 2);
}

TEST_F(ShootingDuelTest, StartingTheFireAgainLeavesOneStream) {
  Begin(NO_ITEMS);
  hero->NormalBulletFactoryActivate();  // just before she starts it herself
  MoveTo({HERO_X, 620}, 0.2f);
  // Three stars in 1.6 seconds are what one stream yields; a second one running beside it would
  // add its own.
  EXPECT_EQ(ShotsIn(1.6f)["Stars"], 3);
}

TEST_F(ShootingDuelTest, AnEnemyStandsStillForItsPowerAttack) {
  // A hit makes an enemy start its fire again, so the hero is unarmed to leave its timing
  // undisturbed.
  Begin(NO_ITEMS, UNARMED_HERO);
  ASSERT_TRUE(RunUntil([] { return !Shown("Missiles").empty(); }, 5.3f));
  const Vec2 place = FindNode("Bobber")->Position();
  // The first missile is already out and is not counted, so this is the second one of the same
  // attack. Until it leaves, the enemy neither moves nor fires goo.
  auto shots = ShotsIn(0.9f);
  EXPECT_EQ(shots["Missiles"], 1);
  EXPECT_EQ(shots["Goo"], 0);
  EXPECT_EQ(FindNode("Bobber")->Position(), place);
  shots = ShotsIn(5.3f);
  EXPECT_EQ(shots["Missiles"], 1);
  EXPECT_EQ(shots["Goo"], 3);
  EXPECT_NE(FindNode("Bobber")->Position(), place);
}

TEST_F(ShootingDuelTest, EnemiesFollowTheirPatternsRoundAfterRound) {
  // The manager is given Bobber alone, since the test switches the other enemies on itself.
  Begin(NO_ITEMS + ", _enemys: [Bobber]",
        UNARMED_HERO + "Bobber: {ShootingGameEnemy: {_powerAttackWaitForTime: 99}}, ");
  struct Pattern {
    const char* enemy;
    std::vector<Vec2> corners;
    float seconds;
  };
  // Every list returns to its first corner to close a round, and Rover's goes one corner on into
  // the next. The seconds run from the first corner to the last.
  const Pattern patterns[] = {
      {"Bobber", {{1100, 560}, {1100, 160}, {1100, 360}, {1100, 560}}, 5},
      {"Circler", {{1100, 560}, {900, 560}, {900, 160}, {1100, 160}, {1100, 360}, {1100, 560}}, 7},
      {"Rover", {{1000, 550}, {850, 360}, {1150, 200}, {1000, 550}, {850, 360}}, 8},
  };
  for (const auto& [name, corners, seconds] : patterns) {
    const Ref<Node> enemy = FindNode(name);
    enemy->SetActive(true);
    const auto start = Time::Frame();
    for (const Vec2 corner : corners) {
      // A corner counts as reached within 4 units. They are awaited in order, so one that is
      // skipped makes the wait run out.
      ASSERT_TRUE(RunUntil([&] { return glm::distance(enemy->Position(), corner) < 4; }, 3.2f)) << name;
    }
    // The clock starts when the enemy is switched on, one second before the pattern's own time.
    EXPECT_NEAR((Time::Frame() - start) * Time::FRAME, 1 + seconds, 0.2) << name;
  }
}

TEST_F(ShootingDuelTest, TwoBulletTypesAreTwoStreamsOrOneOfBoth) {
  Begin(NO_ITEMS + ", _enemys: [Circler]", UNARMED_HERO +
                                               "Circler: {ShootingGameEnemy: {_powerAttackWaitForTime: 99}}, Rover: "
                                               "{ShootingGameEnemy: {_powerAttackWaitForTime: 99}}, ");
  auto shots = ShotsIn(60);
  // Two independent streams: goo every 2 seconds gives 60 / 2 = 30, rocks every 3 seconds give 60
  // / 3 = 20.
  EXPECT_EQ(shots["Goo"], 30);
  EXPECT_EQ(shots["Rocks"], 20);

  FindNode("Circler")->SetActive(false);
  FindNode("Rover")->SetActive(true);
  shots = ShotsIn(60);
  EXPECT_GT(std::min(shots["Goo"], shots["Rocks"]), 4);
  // In a single stream each goo takes 2 seconds and each rock 3, whatever the mix: 12 of both
  // would be 24 + 36 = 60. The mix itself is not fixed, so above it is merely asked that both
  // kinds appear.
  EXPECT_NEAR(2 * shots["Goo"] + 3 * shots["Rocks"], 60, 3);
}

}  // namespace
