#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes the contacts that its node hears of.
class Witness final : public Component {
 public:
  std::vector<std::string> Take() { return std::exchange(_heard, {}); }

  std::function<void(Collider&)> onEnter;
  int stays = 0;

 private:
  void OnContactEnter(Collider& other) override {
    _heard.push_back("enter " + other.GetNode().Name());
    if (onEnter) onEnter(other);
  }
  void OnContactStay(Collider&) override { ++stays; }
  void OnContactExit(Collider& other) override { _heard.push_back("exit " + other.GetNode().Name()); }

  std::vector<std::string> _heard;
};

class ContactsTest : public EngineTest {
 protected:
  void Settle() { Step(2); }  // long enough to hold a fixed step

  Ref<Node> Box(const std::string& name, Vec2 position, float size = 100) {
    return Build(
        fmt::format("{{name: {}, position: [{}, {}], BoxCollider: {{size: {}}}}}", name, position.x, position.y, size));
  }

  Ref<Node> hero = Box("Hero", {0, 0});
  Ref<Witness> heard = hero->Add<Witness>();
};

TEST_F(ContactsTest, TwoTriggersEnterStayWithoutSleepingAndExit) {
  const Ref<Node> shot = Box("Shot", {300, 0});
  const Ref<Witness> shotHeard = shot->Add<Witness>();
  Settle();
  EXPECT_THAT(heard->Take(), IsEmpty());

  shot->SetX(90);
  RunFor(3);
  EXPECT_NEAR(heard->stays, 149, 1);
  shot->SetX(101);
  Settle();
  EXPECT_THAT(heard->Take(), ElementsAre("enter Shot", "exit Shot"));
  EXPECT_THAT(shotHeard->Take(), ElementsAre("enter Hero", "exit Hero"));
}

TEST_F(ContactsTest, ShapesFollowTheirParentsTurnAndScale) {
  const struct {
    const char* parent;
    bool touches;
  } cases[] = {
      {"position: [300, 0]", false},
      {"position: [300, 0], scale: [-1, 1]", true},
      {"position: [0, -300], rotation: 90", true},
      {"position: [0, 300], rotation: 90", false},
      {"position: [-600, 0], scale: 2", true},
      {"scale: 0", false},
      {"position: [-300, 0], scale: [1, 0]", false},
  };
  for (const char* shape :
       {"BoxCollider: {size: 40, offset: [100, 0]}", "CircleCollider: {radius: 20, offset: [100, 0]}",
        "PolygonCollider: {points: [[80, 20], [120, 0], [80, -20]]}"}) {
    for (const auto& [parent, touches] : cases) {
      const Ref<Node> arm =
          Build(fmt::format("{{name: Arm, {}, children: [{{name: Hand, position: [200, 0], {}}}]}}", parent, shape));
      Settle();
      EXPECT_EQ(heard->Take().size(), touches) << parent << ", " << shape;
      EXPECT_EQ(arm->GetInChildren<Collider>()->Contains({0, 0}), touches) << parent << ", " << shape;
      arm->SetActive(false);
      heard->Take();
    }
  }
}

TEST_F(ContactsTest, RescalingKeepsAContactUntilTheScaleIsZero) {
  const Ref<Node> item = Box("Item", {10, 0});
  for (const Vec2 scale : {Vec2(1, 1), Vec2(3, 0.5f), Vec2(-1, 1), Vec2(0.01f, -0.01f)}) {
    item->SetScale(scale);
    Settle();
  }
  EXPECT_THAT(heard->Take(), ElementsAre("enter Item"));
  item->SetScale(0);
  Settle();
  EXPECT_THAT(heard->Take(), ElementsAre("exit Item"));
}

TEST_F(ContactsTest, EveryWayOfLeavingGivesOneExit) {
  const std::function<void(Node&)> ways[] = {
      [](Node& node) { node.Get<Collider>()->SetEnabled(false); },
      [](Node& node) { node.Get<Collider>()->Destroy(); },
      [](Node& node) { node.SetActive(false); },
      [](Node& node) { node.Destroy(); },
  };
  for (const auto& leave : ways) {
    const Ref<Node> item = Box("Item", {0, 0});
    Settle();
    leave(*item);
    EXPECT_THAT(Physics::OverlapPointAll({0, 0}), ElementsAre(hero->Get<Collider>()));
    Settle();
    EXPECT_THAT(heard->Take(), ElementsAre("enter Item", "exit Item"));
  }
}

TEST_F(ContactsTest, AColliderSwitchedOffAndOnEntersAgain) {
  const Ref<Collider> item = Box("Item", {0, 0})->Get<Collider>();
  Settle();
  item->SetEnabled(false);
  item->SetEnabled(true);
  Settle();
  EXPECT_THAT(heard->Take(), ElementsAre("enter Item", "exit Item", "enter Item"));
}

TEST_F(ContactsTest, BothSidesHearAnEnterThatEndsTheContactAndASpentColliderHitsNoMore) {
  const Ref<Witness> first = Box("First", {-70, 0})->Add<Witness>();
  const Ref<Witness> second = Box("Second", {70, 0})->Add<Witness>();
  heard->onEnter = [&](Collider&) { hero->Get<Collider>()->SetEnabled(false); };
  Settle();
  EXPECT_THAT(first->Take(), ElementsAre("enter Hero", "exit Hero"));
  EXPECT_THAT(second->Take(), IsEmpty());
}

TEST_F(ContactsTest, AnErrorInOneListenerSparesTheOthers) {
  const Ref<Witness> item = Box("Item", {0, 0})->Add<Witness>();
  heard->onEnter = [](Collider&) { Ref<Node>()->SetActive(false); };
  Settle();
  EXPECT_EQ(TakeFaults().size(), 1);
  EXPECT_THAT(item->Take(), ElementsAre("enter Hero"));
}

TEST_F(ContactsTest, ABodyHearsOfItsCollidersWhichDoNotTouchEachOther) {
  const Ref<Node> robot = Build(R"(
    name: Robot
    Rigidbody: {type: Kinematic}
    children:
      - {name: Hand, position: [80, 0], BoxCollider: {size: 100}}
      - {name: Arm, position: [160, 0], BoxCollider: {size: 100}})");
  const Ref<Witness> body = robot->Add<Witness>();
  const Ref<Witness> hand = robot->Find("Hand")->Add<Witness>();
  Settle();
  EXPECT_THAT(body->Take(), ElementsAre("enter Hero"));
  EXPECT_THAT(hand->Take(), ElementsAre("enter Hero"));
  EXPECT_THAT(heard->Take(), ElementsAre("enter Hand"));
}

TEST_F(ContactsTest, AFastShotCannotSkipAThinTargetButAJumpTouchesNothing) {
  hero->SetScale({0.1f, 1});
  const Ref<Node> shot = Box("Shot", {-37, 0}, 10);
  for (const float x : {-37.0f, 37.0f, 111.0f}) {
    shot->SetX(x);
    Settle();
  }
  EXPECT_THAT(heard->Take(), ElementsAre("enter Shot", "exit Shot"));
  shot->SetX(-111);
  Settle();
  EXPECT_THAT(heard->Take(), IsEmpty());
}

TEST_F(ContactsTest, APointQuerySeesThisFramesChangesFrontFirst) {
  const Ref<Node> raised = Build("{name: Raised, position: [500, 0], SpriteRenderer: {order: 2}, CircleCollider: {}}");
  const Ref<Node> later = Box("Later", {0, 0});
  raised->SetX(0);
  EXPECT_THAT(Physics::OverlapPointAll({10, 10}),
              ElementsAre(raised->Get<Collider>(), later->Get<Collider>(), hero->Get<Collider>()));
  EXPECT_EQ(Physics::OverlapPoint({45, 45}), later->Get<Collider>());
  EXPECT_FALSE(Physics::OverlapPoint({51, 0}));
}

TEST_F(ContactsTest, ADentedOutlineIsAFault) {
  Build("{name: Dent, PolygonCollider: {points: [[0, 0], [100, 0], [20, 20], [0, 100]]}}");
  EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("convex")));
}

class PointerWitness final : public Component, public ColliderPointerHandler {
 public:
  void OnMouseEnter() override { heard += "enter "; }
  void OnMouseExit() override { heard += "exit "; }
  void OnMouseDown() override { heard += "down "; }
  void OnMouseDrag() override { heard += "drag "; }
  void OnMouseUp() override { heard += "up "; }

  std::string heard;
};

TEST_F(ContactsTest, APressBelongsToTheFrontHandlerOnWhichItBegan) {
  const Ref<PointerWitness> behind = hero->Add<PointerWitness>();
  const Ref<PointerWitness> front = Box("Front", {0, 0})->Add<PointerWitness>();
  Box("WithoutHandler", {0, 0});
  const Vec2 on{640, 360}, off{900, 360};

  Drag(on, off, Time::FRAME);
  EXPECT_EQ(std::exchange(front->heard, {}), "enter down exit drag up ");
  Drag(off, on, Time::FRAME);
  EXPECT_EQ(front->heard, "enter ");
  EXPECT_EQ(behind->heard, "");
}

}  // namespace
