/*
 * Checks when coroutines started on a Probe wait, resume and end. A test starts routines, moves
 * the engine on by whole frames with Step, then reads the probe's count, the shared journal or the
 * recorded faults. The expected figures rest on 60 frames to a second, so a wait of 0.1 seconds is
 * 6 frames. The checks sit on exact frames, because a wait that is off by one is what they must
 * catch.
 */
#include "engine/probe.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using RoutineTest = ProbeTest;

// The parameters are taken by value because the coroutine's frame outlives the call. An error in
// the awaited routine comes out of co_await, so the count is then left alone.
Routine CoThenCount(Routine first, Ref<Probe> probe) {
  co_await first;
  ++probe->count;
}

Routine CoAwaitEach(Ref<Probe> probe) {
  co_await Tween(probe).MoveX(5, 0.5f).With(Ease::OutBack);
  Probe::journal.push_back(fmt::format("moved {}", probe->GetNode().X()));
  co_await Until([probe] { return probe->count > 0; });
  co_await probe->StartRoutine(&Probe::CoDo, 1, [] {});
  Probe::journal.push_back(fmt::format("counted {}", probe->count));
}

TEST_F(RoutineTest, AWaitLastsWholeFramesAndCarriesNoRemainder) {
  const std::pair<float, int> FRAMES_OF[] = {{-1, 1}, {0, 1}, {0.02f, 2}, {0.1f, 6}, {0.35f, 21}, {30, 1800}};
  for (const auto& [seconds, frames] : FRAMES_OF) {
    const Ref<Probe> probe = Make("a");
    probe->StartRoutine(&Probe::CoCount, seconds);
    // For 0.02 seconds, 1.2 frames round up to 2. If the remainder were carried, the third count
    // would come in frame 4 instead of frame 6.
    Step(3 * frames - 1);
    EXPECT_EQ(probe->count, 2) << seconds;
    Step();
    EXPECT_EQ(probe->count, 3) << seconds;
  }
}

TEST_F(RoutineTest, AWaitBegunEarlyInAFrameOutlastsThatFrameAndFollowsTheTimeScale) {
  const Ref<Probe> probe = Make("a"), timed = Make("b");
  probe->on["start"] = [&] { probe->StartRoutine(&Probe::CoCount, 0.0f); };
  timed->StartRoutine(&Probe::CoCount, 1.0f);
  Time::SetScale(0);
  Step(100);
  // The wait begun in the first frame's start step outlasts that frame, hence 99. Waits of zero
  // seconds still pass at time scale 0.
  EXPECT_EQ(probe->count, 99);
  Time::SetScale(2);
  Step(59);
  EXPECT_EQ(timed->count, 1);
}

TEST_F(RoutineTest, SwitchingOffEndsRoutinesButDisablingDoesNot) {
  const Ref<Node> parent = Node::Create("parent");
  const Ref<Probe> probe = Make("a", parent);
  probe->StartRoutine(&Probe::CoCount, 0.0f);
  probe->SetEnabled(false);
  Step();
  parent->SetActive(false);
  EXPECT_FALSE(probe->StartRoutine(&Probe::CoDo, 0, [] { ADD_FAILURE(); }).IsRunning());
  parent->SetActive(true);
  Step(2);
  EXPECT_EQ(probe->count, 1);
}

TEST_F(RoutineTest, ARoutineThatIsEndedFromWithinRunsOnToItsNextWait) {
  const std::function<void(Probe&)> ENDINGS[] = {
      [](Probe& probe) { probe.StopRoutine(&Probe::CoDo); },
      [](Probe& probe) { probe.StopAllRoutines(); },
      [](Probe& probe) { probe.GetNode().SetActive(false); },
      [](Probe& probe) { probe.GetNode().SetParent(Build("active: false")); },
  };
  for (const auto& end : ENDINGS) {
    const Ref<Probe> probe = Make("a"), callee = Make("b"), caller = Make("c");
    probe->StartRoutine(&Probe::CoDo, 1, [&] { end(*probe); });
    caller->StartRoutine(&Probe::CoDo, 1, [&] { callee->StartRoutine(&Probe::CoDo, 0, [&] { end(*caller); }); });
    Step(3);
    // CoDo counts twice when it runs through. An ended routine still makes the count after its
    // action, but not the one beyond its next wait.
    EXPECT_THAT((std::array{probe->count, caller->count, callee->count}), ElementsAre(1, 1, 2));
  }
}

TEST_F(RoutineTest, StopAllInAFirstStepSparesThatRoutine) {
  const Ref<Probe> probe = Make("a");
  probe->StartRoutine(&Probe::CoCount, 0.0f);
  probe->StartRoutine(&Probe::CoDo, 0, [&] { probe->StopAllRoutines(); });
  Step(5);
  EXPECT_EQ(probe->count, 2);
}

TEST_F(RoutineTest, StoppingByNameEndsEveryCopyStartedByThatNameHere) {
  const Ref<Probe> probe = Make("a"), other = Make("b");
  for (const Ref<Probe>& starter : {probe, probe, other}) starter->StartRoutine(&Probe::CoCount, 0.0f);
  // This copy is started from a routine object, not by name, so StopRoutine passes it over and it
  // makes the one count.
  probe->StartRoutine(probe->CoCount(0));
  probe->StopRoutine(&Probe::CoCount);
  Step();
  EXPECT_EQ(probe->count, 1);
  EXPECT_EQ(other->count, 1);
}

TEST_F(RoutineTest, AwaitsTweensConditionsAndOtherRoutines) {
  const Ref<Probe> probe = Make("a");
  probe->SetEnabled(false);
  TakeJournal();
  probe->StartRoutine(CoAwaitEach(probe));
  Step(30);
  EXPECT_THAT(TakeJournal(), ElementsAre("moved 5"));
  Step(10);
  probe->count = 1;
  // Until lets go once count is 1, and CoDo then adds two, which gives 3.
  Step(4);
  EXPECT_THAT(TakeJournal(), ElementsAre("counted 3"));
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineThatAwaitsItAndNoOther) {
  const Ref<Probe> probe = Make("a"), other = Make("b");
  // The null handle throws before CoDo counts, and the error passes through CoThenCount, so count
  // stays 0.
  probe->StartRoutine(CoThenCount(probe->CoDo(1, [] { Ref<Node>()->Destroy(); }), probe));
  other->StartRoutine(&Probe::CoCount, 0.0f);
  Step(3);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("a (Probe): used a handle")));
  EXPECT_EQ(probe->count, 0);
  EXPECT_EQ(other->count, 3);
}

TEST_F(RoutineTest, ARoutineOfAnObjectThatIsGoneIsNeverResumed) {
  const Ref<Probe> host = Make("host"), actor = Make("actor");
  const RoutineHandle routine = host->StartRoutine(CoThenCount(actor->CoCount(0), host));
  actor->GetNode().Destroy();
  Step(3);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("host (Probe)")));
  EXPECT_FALSE(routine.IsRunning());
}

}  // namespace
