#include "engine/physics/joints.h"
#include "support/engine_test.h"

namespace {

using BodiesTest = EngineTest;

class ContactCounter final : public Component {
 public:
  int enters = 0, exits = 0;

 private:
  void OnContactEnter(Collider&) override { ++enters; }
  void OnContactExit(Collider&) override { ++exits; }
};

TEST_F(BodiesTest, AForceActsForOneStepInTheBodysOwnFrame) {
  const Ref<Rigidbody> body =
      Build("{name: Puck, rotation: 90, Rigidbody: {mass: 2, gravityScale: 0}}")->Get<Rigidbody>();
  body->AddRelativeForce({10000, 0});
  RunFor(1);
  EXPECT_NEAR(body->Velocity().x, 0, 0.01);
  EXPECT_NEAR(body->Velocity().y, 100, 0.01);
  EXPECT_NEAR(body->GetNode().Y(), 100, 2.1);
}

TEST_F(BodiesTest, ASolidLandsOnAMovingRoadAndRidesIt) {
  const Ref<Node> road = Build(R"(
    name: Road
    children:
      - {name: Ground, position: [6400, -50], BoxCollider: {size: [14000, 100], isTrigger: false}}
      - name: Enemy
        position: [12000, 300]
        Rigidbody: {gravityScale: 3.1}
        BoxCollider: {size: 100, offset: [0, 50], isTrigger: false})");
  const Ref<Node> enemy = road->Find("Enemy");
  const Ref<ContactCounter> contacts = enemy->Add<ContactCounter>();
  const auto ride = [&](float seconds) {
    Tween(road).MoveX(road->X() - 700 * seconds, seconds).With(Ease::Linear);
    RunFor(seconds);
  };

  ride(0.575f);
  EXPECT_NEAR(enemy->Y(), 0, 1.5);
  ride(5);
  EXPECT_NEAR(enemy->X(), 12000, 1);
  EXPECT_NEAR(enemy->Y(), 0, 1.5);
  EXPECT_EQ(contacts->enters, 1);
  EXPECT_EQ(contacts->exits, 0);

  // Weightless, with its shape lifted off the ground, it stays where it is.
  enemy->Get<Rigidbody>()->gravityScale = 0;
  enemy->Get<Collider>()->offset = {0, 200};
  ride(1);
  EXPECT_NEAR(enemy->Y(), 0, 1.5);
  EXPECT_EQ(contacts->exits, 1);
}

TEST_F(BodiesTest, OnlySolidsHoldABodyUp) {
  const Ref<Collider> floor = Build("{name: Floor, BoxCollider: {size: 100, isTrigger: false}}")->Get<Collider>();
  const Ref<Node> ball = Build("{name: Ball, position: [0, 200], Rigidbody: {}, CircleCollider: {isTrigger: false}}");
  RunFor(3);
  EXPECT_NEAR(ball->Y(), 100, 1);
  floor->isTrigger = true;
  RunFor(1);
  EXPECT_NEAR(ball->Y(), 100 - Rigidbody::GRAVITY / 2, 15);

  ball->Get<Rigidbody>()->Destroy();
  const float height = ball->Y();
  RunFor(1);
  EXPECT_EQ(ball->Y(), height);
}

TEST_F(BodiesTest, ARopeSwingsAndItsLoadRisesWithTheAnchor) {
  const Ref<Node> panel = Build(R"(
    name: Panel
    position: [-640, -360]
    children:
      - name: Rope
        position: [640, 496]
        Rigidbody: {linearDrag: 1}
        HingeJoint: {anchor: [0, 200], connectedAnchor: [0, 336], limits: [-30, 30]}
      - name: Load
        position: [640, 200]
        Rigidbody: {linearDrag: 1}
        HingeJoint: {connectedBody: Rope, connectedAnchor: [0, -296]})");
  const Ref<Node> rope = panel->Find("Rope"), load = panel->Find("Load");
  RunFor(2);
  EXPECT_NEAR(load->Y(), 200, 0.5);

  rope->Get<Rigidbody>()->AddRelativeForce({6500, 0});
  RunFor(0.4f);
  EXPECT_GT(load->X(), 650);
  for (int tap = 0; tap < 30; ++tap) {
    load->Get<HingeJoint>()->connectedAnchor.y += 9.5f;
    rope->Get<Rigidbody>()->AddRelativeForce({tap % 2 ? 3000 : -3000, 65});
    RunFor(0.25f);
  }
  EXPECT_NEAR(load->Y(), 485, 3);
  EXPECT_LT(glm::distance(rope->ToWorld({0, 200}), Vec2(0, 336)), 0.5f);

  // Without the rope the load falls; its anchor does not turn into a point of the world.
  rope->Destroy();
  RunFor(2);
  EXPECT_LT(load->Y(), 0);
}

TEST_F(BodiesTest, ATargetJointHoldsItsBodyThenTrailsAMovingTarget) {
  const Ref<Node> follower =
      Build("{name: Follower, position: [100, 50], Rigidbody: {gravityScale: 0}, TargetJoint: {frequency: 1}}");
  RunFor(1);
  EXPECT_EQ(follower->Position(), Vec2(100, 50));

  Vec2 target{100, 50};
  for (int frame = 0; frame < 120; ++frame) {
    follower->Get<TargetJoint>()->target = target += Vec2(250 * Time::FRAME, 0);
    Step();
  }
  EXPECT_NEAR(target.x - follower->X(), 80, 10);
  RunFor(3);
  EXPECT_NEAR(follower->X(), target.x, 0.1);
}

// A ring of ten bodies that is pushed, wraps round, and is then pulled into its slots.
class RingTest : public EngineTest {
 protected:
  static constexpr int COUNT = 10;
  static constexpr int CENTRE_SLOT = 4;
  static constexpr float SPACING = 425;
  static constexpr float WRAP_MARGIN = 160;

  RingTest() {
    const Ref<Node> ring = Build("{name: Ring, position: [640, 360]}", Build("{name: Panel, position: [-640, -360]}"));
    for (int i = 0; i < COUNT; ++i) {
      figures.push_back(Build("{name: Figure, Rigidbody: {gravityScale: 0}, TargetJoint: {}}", ring));
      figures.back()->SetPosition(Slot(i));
    }
  }

  static Vec2 Slot(int index) {
    return {SPACING * static_cast<float>(index - CENTRE_SLOT), index == CENTRE_SLOT ? -37 : 0};
  }

  void Frame(bool wraps) {
    Step();
    for (const Ref<Node>& figure : figures) {
      if (wraps && figure->X() <= Slot(0).x - WRAP_MARGIN) figure->Translate({COUNT * SPACING, 0});
      if (wraps && figure->X() >= Slot(COUNT - 1).x + WRAP_MARGIN) figure->Translate({-COUNT * SPACING, 0});
      const bool isCentral = std::abs(figure->X()) <= SPACING / 2;
      if (isCentral == (figure->Scale().x == 1)) continue;
      figure->SetScale(isCentral ? 1.0f : 0.6f);
      figure->SetY(isCentral ? Slot(CENTRE_SLOT).y : 0);
    }
  }

  // How many slots to the left the ring has turned, once it is at rest.
  int Push(float power, float drag, float seconds) {
    const Ref<Node> centreBefore = figures[CENTRE_SLOT];
    for (const Ref<Node>& figure : figures) {
      figure->Get<TargetJoint>()->maxForce = 0;
      figure->Get<Rigidbody>()->linearDrag = drag;
      figure->Get<Rigidbody>()->AddRelativeForce({power * SPACING, 0});
    }
    for (double waited = 0; !Time::HasReached(waited, seconds); waited += Time::FRAME) Frame(true);

    std::ranges::stable_sort(figures, {}, [](const Ref<Node>& figure) { return figure->X(); });
    for (int i = 0; i < COUNT; ++i) {
      figures[i]->Get<Rigidbody>()->linearDrag = 30;
      figures[i]->Get<TargetJoint>()->target = Slot(i);
      figures[i]->Get<TargetJoint>()->maxForce = 10000;
    }
    for (int frame = 0; frame < 120; ++frame) Frame(false);

    EXPECT_EQ(figures[CENTRE_SLOT]->Get<Rigidbody>()->Velocity().x, 0);
    EXPECT_NEAR(figures[CENTRE_SLOT]->X(), 0, 0.001);
    const int slotNow = static_cast<int>(std::ranges::find(figures, centreBefore) - figures.begin());
    return (CENTRE_SLOT - slotNow + COUNT) % COUNT;
  }

  std::vector<Ref<Node>> figures;  // left to right
};

TEST_F(RingTest, EveryPushLandsOnItsSlotWhicheverFrameItBeginsIn) {
  constexpr float SECONDS_A_SLOT[] = {0.0845f, 0.077f, 0.0845f, 0.095f, 0.1f, 0.11f, 0.13f, 0.145f, 0.15f};
  constexpr int FRAMES_IN_A_CYCLE = 6;  // then frames and fixed steps line up again
  for (int phase = 0; phase < FRAMES_IN_A_CYCLE; ++phase) {
    const auto push = [&](float power, float drag, float seconds) {
      while (static_cast<int>(Time::Frame() % FRAMES_IN_A_CYCLE) != phase) Frame(false);
      return Push(power, drag, seconds);
    };
    for (const int way : {1, -1}) {
      SCOPED_TRACE(fmt::format("phase {}, way {}", phase, way));
      EXPECT_EQ(push(static_cast<float>(way) * -63750, 6, 0.07f), (COUNT + way) % COUNT);
      for (int slots = 1; slots < COUNT; ++slots) {
        const float distance = static_cast<float>(slots);
        EXPECT_EQ(push(static_cast<float>(way) * distance * -SPACING, 1, distance * SECONDS_A_SLOT[slots - 1]),
                  (COUNT + way * slots) % COUNT)
            << slots << " slots";
      }
    }
  }
}

}  // namespace
