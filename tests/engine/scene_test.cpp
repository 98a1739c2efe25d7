/*
 * Checks the life of nodes and components: the order of steps in a frame, what handles do after
 * their object has gone, and how copies, events and faults behave when things change under them.
 * Probes write a journal line for each step they go through, and a test can hang its own action on
 * a step through the on map. Destroy takes effect at the end of the frame, so tests call Step
 * before they look at the result. TakeJournal and TakeFaults hand over what has gathered since the
 * last call.
 */
#include "engine/base/diagnostics.h"
#include "engine/probe.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using SceneTest = ProbeTest;

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
  const Ref<Probe> late = Make("b");
  const Ref<Probe> early = Make("a");
  // The order of steps follows the siblings and not the order of creation, so a now comes before
  // b.
  early->GetNode().SetSiblingIndex(0);
  EXPECT_THAT(TakeJournal(), ElementsAre("b create", "b enable", "a create", "a enable"));
  Step();
  // There is no fixed step yet: one frame of 1/60 second is about 0.0167, short of the 0.02 that a
  // fixed step takes. After the second frame 0.033 has gathered, enough for one.
  EXPECT_THAT(TakeJournal(), ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));

  early->on["fixed"] = [&] {
    EXPECT_EQ(Time::Delta(), 0.02f);
    late->GetNode().Destroy();
    // Destroying twice must still give a single disable and destroy. Until then b goes on through
    // the rest of the frame.
    late->GetNode().Destroy();
  };
  early->StartRoutine(&Probe::CoDo, 1, [] { Probe::journal.push_back("routine"); });
  After(this, 0, [] { Probe::journal.push_back("tween"); });
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("a fixed", "b fixed", "a update", "b update", "tween", "routine", "a late",
                                         "b late", "b disable", "b destroy"));
  EXPECT_FALSE(late);
}

TEST_F(SceneTest, SwitchingOnCreatesADisabledComponentButDoesNotEnableIt) {
  const Ref<Node> node = Build("{name: a, active: false, Probe: {enabled: false}}");
  EXPECT_THAT(TakeJournal(), ElementsAre());
  node->SetActive(true);
  Step(2);
  // Neither enable nor start may appear, even after two frames, as the component itself is still
  // switched off.
  EXPECT_THAT(TakeJournal(), ElementsAre("a create"));
}

TEST_F(SceneTest, ADeadHandleEndsOneCallAndNamesTheObject) {
  const Ref<Node> gone = Node::Create("gone");
  gone->Destroy();
  Step();
  const Ref<Node> successor = Node::Create("top");  // takes the dead one's slot
  // The old handle must not reach the new node in the same slot. The error ends this start step
  // alone, and the fault carries the path of the probe whose step it was.
  Make("a", successor)->on["start"] = [&] { gone->SetX(1); };
  Make("b")->on["start"] = [&] { successor->Child(1); };
  Step();
  EXPECT_THAT(TakeFaults(),
              ElementsAre(AllOf(HasSubstr("top/a (Probe)"), HasSubstr("is gone")), HasSubstr("top has no child 1")));
  EXPECT_THAT(TakeJournal(), testing::IsSupersetOf({"a update", "b update"}));
}

TEST_F(SceneTest, ObjectsThatGoTogetherCanStillReachEachOther) {
  const Ref<Probe> a = Make("a"), b = Make("b");
  // The handle to a has to work here although a is destroyed in the same frame.
  b->on["destroy"] = [&] { ++a->count; };
  a->GetNode().Destroy();
  b->GetNode().Destroy();
  Step();
  EXPECT_FALSE(a || b);
}

TEST_F(SceneTest, LastStepsMayRearrangeTheDyingBranch) {
  const Ref<Probe> doomed = Make("doomed");
  const Ref<Probe> rescued = Make("rescued", doomed->GetNode());
  const Ref<Probe> dragged = Make("dragged");
  doomed->on["destroy"] = [&] {
    rescued->GetNode().SetParent({});
    dragged->GetNode().SetParent(doomed->GetNode());
    // Switching a dying node on again must not enable its components a second time; the one enable
    // counted below is from its creation.
    doomed->GetNode().SetActive(true);
  };
  doomed->GetNode().Destroy();
  Step();
  EXPECT_TRUE(rescued->IsLive());
  EXPECT_FALSE(dragged);
  const auto journal = TakeJournal();
  const auto times = [&](const char* line) { return std::ranges::count(journal, line); };
  EXPECT_EQ(times("rescued destroy"), 0);
  EXPECT_EQ(times("doomed enable"), 1);
  EXPECT_EQ(times("dragged destroy"), 1);
  // The dragged node may or may not be enabled again on its way, but each enable needs its
  // disable.
  EXPECT_EQ(times("dragged enable"), times("dragged disable"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnderAMirroredParent) {
  const Ref<Node> parent = Build("{position: [100, 50], rotation: 30, scale: [-2, 2]}");
  const Ref<Node> node = Build("{position: [7, 9], rotation: -10}");
  const Vec2 tip = node->ToWorld({10, 5});
  node->SetParent(parent);
  EXPECT_LT(glm::distance(node->ToWorld({10, 5}), tip), 1e-3f);
  EXPECT_FLOAT_EQ(node->WorldRotation(), 350);
  // A node cannot be put under its own descendant, since that would close the tree into a ring.
  EXPECT_THROW(parent->SetParent(node), EngineError);
}

TEST_F(SceneTest, ACopyRefersAndBindsIntoItself) {
  const Ref<Probe> outside = Make("Outside");
  const Ref<Node> original = Build(R"yaml(
name: Top
Probe: {other: Inner, nodes: [Inner, Outside], fired: ["Inner.Add(2, Top)", "Outside.Add(3, Inner)"]}
children: [{name: Inner, Probe: {count: 10}}]
)yaml");
  original->Get<Probe>()->fired.Add(this, [] { ADD_FAILURE() << "listeners from code are not copied"; });
  // Copying the copy shows that references and bound calls survive more than one round.
  const Ref<Node> copy = original->Clone(original)->Clone();
  const Ref<Node> inner = copy->Find("Inner");
  EXPECT_THAT(copy->Name(), HasSubstr("Clone"));
  EXPECT_EQ(copy->ChildCount(), 1);
  // Inner is found inside the copy and replaced by the copy's own, while Outside lies beyond it
  // and stays shared.
  EXPECT_THAT(copy->Get<Probe>()->nodes, ElementsAre(inner, &outside->GetNode()));

  copy->Get<Probe>()->fired.Raise();
  // The copied Inner starts at 10 and the bound call adds 2. The original's Inner must stay at 10.
  EXPECT_EQ(copy->Get<Probe>()->other->count, 12);
  EXPECT_THAT(inner->Get<Probe>()->nodes, ElementsAre(copy));
  EXPECT_THAT(outside->nodes, ElementsAre(inner));
  EXPECT_EQ(original->Get<Probe>()->other->count, 10);
}

TEST_F(SceneTest, ListenersMayChangeWhileTheEventIsRaised) {
  const Ref<Probe> removed = Make("removed"), gone = Make("gone");
  auto event = std::make_unique<Event<>>();
  std::string calls;
  event->Add(gone, [&] { calls += "gone "; });
  event->Add(this, [&] {
    event->Remove(removed);
    event->Add(this, [&] { calls += "added "; });
    // The event is destroyed in the middle of its own Raise, which must still reach the last
    // listener. The listener just added is not called in this round, and the one removed is
    // skipped.
    event.reset();
    throw EngineError("broken");
  });
  event->Add(removed, [&] { calls += "removed "; });
  event->Add(this, [&] { calls += "last"; });
  gone->Destroy();
  Step();
  event->Raise();
  EXPECT_EQ(calls, "last");
  EXPECT_THAT(TakeFaults(), ElementsAre("broken"));
}

TEST_F(SceneTest, AFaultSurvivesItsOwnerAndABrokenWatcher) {
  Object watcher;
  Diagnostics::faulted.Add(watcher, [](std::string_view) { throw EngineError("watcher"); });
  // Logging from within a log listener must not go round forever, nor may the throwing watcher
  // above add a fault about itself.
  Diagnostics::logged.Add(watcher, [](Log::Level, std::string_view) { Log::Info("echo"); });
  auto owner = std::make_unique<Object>();
  Callback<>(owner.get(), [&] {
    // The callback loses its owner while it runs, and the error thrown afterwards must still be
    // recorded.
    owner.reset();
    throw EngineError("first");
  })();
  EXPECT_THAT(TakeFaults(), ElementsAre("first"));
}
