/*
 * Checks tweens and sequences on a single node, mostly by stepping a known number of frames and
 * comparing its pose with a value worked out by hand. SlideX is linear, so that halfway in time is
 * halfway in distance, and 60 frames make a second. Callbacks from Say add one letter to said,
 * which thus records both which calls came and in what order. Tweens that are over must be gone
 * before the next ones start, so loops over cases either run them out or kill them.
 */
#include "engine/probe.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TweenTest : public ProbeTest {
 protected:
  TweenHandle SlideX(float to, float seconds) const { return Tween(node).MoveX(to, seconds).With(Ease::Linear); }
  std::function<void()> Say(char letter) {
    return [this, letter] { said += letter; };
  }

  Ref<Node> node = Node::Create("node");
  std::string said;
};

TEST_F(TweenTest, EveryEaseIsContinuousAndEndsExactlyOnTheTarget) {
  for (int number = 0; number <= static_cast<int>(Ease::InOutFlash); ++number) {
    const auto ease = static_cast<Ease>(number);
    // No ease may jump: neighbouring samples a thousandth apart have to lie within 0.05 of each
    // other.
    for (float at = 0; at < 1; at += 0.001f) {
      ASSERT_NEAR(Evaluate(ease, at), Evaluate(ease, at + 0.001f), 0.05f) << EnumName(ease) << " at " << at;
    }
    // Start and target are awkward numbers on purpose, since start plus difference would miss the
    // target by rounding. The comparison is exact, so the last update has to write the target
    // itself.
    node->SetPosition({-333.3f, 7.7f});
    node->SetRotation(350);
    Tween(node).Move({0.1f, 0.7f}, 0.13f).With(ease);
    Tween(node).Rotate(10.1f, 0.13f).With(ease);
    // 0.13 seconds are 7.8 frames, so the eighth is the last.
    Step(8);
    EXPECT_EQ(node->Position(), Vec2(0.1f, 0.7f)) << EnumName(ease);
    EXPECT_EQ(node->Rotation(), 10.1f) << EnumName(ease);
  }
}

TEST_F(TweenTest, EndsNoLaterThanAWaitOfTheSameLength) {
  const Ref<Probe> probe = node->Add<Probe>();
  for (const float scale : {1.0f, 0.3f, 2.5f}) {
    Time::SetScale(scale);
    // Counting in whole hundredths keeps rounding errors from adding up over the steps.
    for (int hundredths = 0; hundredths <= 300; hundredths += 5) {
      const float seconds = static_cast<float>(hundredths) / 100;
      // The same length in three forms: in one piece, as three loops and as a sequence of parts.
      // Rounding in thirds and parts must not make them end a frame after the wait.
      const TweenHandle tweens[] = {SlideX(1, seconds), SlideX(1, seconds / 3).Loops(3),
                                    Sequence(this).Wait(seconds * 0.3f).Append(SlideX(1, seconds * 0.7f))};
      probe->count = 0;
      probe->RestartRoutine(&Probe::CoCount, seconds);
      ASSERT_TRUE(RunUntil([&] { return probe->count > 0; }));
      EXPECT_TRUE(std::ranges::none_of(tweens, &TweenHandle::IsAlive)) << seconds << " at scale " << scale;
    }
  }
}

TEST_F(TweenTest, StartsFromItsFirstUpdateWritesOneAxisAndTheNewestWins) {
  Tween(node).MoveX(-500, 1);
  SlideX(100, 1).Delay(0.5f);
  Step(29);
  // Both tweens go, the second while still in its delay.
  Tweens::Kill(node);
  SlideX(100, 1);
  // The position is set after the tween was made but before its first update, so the way is from
  // 40 to 100 and halfway is 70. Switching the node off does not hold the tween.
  node->SetPosition({40, 3});
  node->SetActive(false);
  Step(30);
  EXPECT_NEAR(node->X(), 70, 1e-3);
  SlideX(0, 0.5f);
  Step(30);
  // The older tween would put x at 100 in this same frame, but the newer one has the last word.
  // The y of 3 is untouched because MoveX writes x alone.
  EXPECT_EQ(node->Position(), Vec2(0, 3));
}

TEST_F(TweenTest, WritesNothingWhileTimeStandsStill) {
  const TweenHandle tween = SlideX(100, 1);
  Step();
  node->SetX(-1);
  tween.SetTimeScale(0);
  Step();
  tween.SetTimeScale(1);
  Time::SetScale(0);
  Step();
  // Neither a tween scale nor a global scale of 0 may lead to a write, or x would jump back from
  // -1 to the tween's value.
  EXPECT_EQ(node->X(), -1);
}

TEST_F(TweenTest, RotatesTheWayThatItsModeSays) {
  // Fast goes the short way, from 350 up by 40 to 30, so halfway is 370, which reads as 10.
  // FastBeyond360 takes the numbers as they are, with (350 + 30) / 2 = 190. LocalAxisAdd turns by
  // -360 from 10 and is at -170, or 190, halfway.
  const std::tuple<float, float, RotateMode, float> HALFWAY[] = {
      {350, 30, RotateMode::Fast, 10},           {0, 180, RotateMode::Fast, 90},
      {0, -180, RotateMode::Fast, 270},          {350, 30, RotateMode::FastBeyond360, 190},
      {10, -360, RotateMode::LocalAxisAdd, 190},
  };
  for (const auto& [from, to, mode, halfway] : HALFWAY) {
    node->SetRotation(from);
    Tween(node).Rotate(to, 1, mode).With(Ease::Linear);
    Step(30);
    EXPECT_NEAR(node->Rotation(), halfway, 1e-2) << from << " to " << to;
    Tweens::Kill(node);
  }
}

TEST_F(TweenTest, KillingByTargetOrIdIsSilentAndSparesTheRest) {
  node->Add<SpriteRenderer>();
  const TweenHandle move = SlideX(1, 1).OnComplete(this, Say('m'));
  Tween(node).Fade(0, 1).OnComplete(this, Say('f'));
  Sequence(this).Append(SlideX(1, 1)).Call(Say('s'));
  Sequence(this).Target(node).Wait(1).Call(Say('t'));
  After(this, 1, Say('i')).Id("named");
  Tweens::Kill(node);
  Tweens::KillById("named");
  // The tween is dead by now, so the call must do nothing and not bring it back.
  move.Play();
  RunFor(2);
  // The fade is not among the node's own tweens, and the sequence without a target goes on to its
  // call although it moves the node.
  EXPECT_EQ(said, "fs");
}

TEST_F(TweenTest, PausingByTargetHoldsWhatMovesTheNodeUntilItPlaysOnButNotItsFade) {
  const Ref<SpriteRenderer> sprite = node->Add<SpriteRenderer>();
  SlideX(100, 1);
  Tween(node).Scale(3, 1).With(Ease::Linear);
  Tween(node).Rotate(90, 1).With(Ease::Linear);
  Tween(node).Fade(0, 1).With(Ease::Linear);
  Step(30);
  Tweens::Pause(node);
  const auto [x, scale, rotation] = std::tuple(node->X(), node->Scale(), node->Rotation());
  RunFor(1);
  EXPECT_EQ(node->X(), x);
  EXPECT_EQ(node->Scale(), scale);
  EXPECT_EQ(node->Rotation(), rotation);
  // The fade was not paused with the node and has run out in the meantime.
  EXPECT_EQ(sprite->color.a, 0);

  Tweens::Play(node);
  Step(15);
  EXPECT_GT(node->X(), x);
  EXPECT_LT(node->X(), 100);
  RunFor(1);
  EXPECT_EQ(node->X(), 100);
  EXPECT_EQ(node->Scale(), Vec2(3, 3));
  EXPECT_EQ(node->Rotation(), 90);
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
  SlideX(1, 1).OnComplete(this, Say('m'));
  Sequence(this).Target(node).Wait(1).Call(Say('t'));
  Sequence(this).Append(SlideX(1, 1).OnComplete(this, Say('c'))).Call(Say('s'));
  Step();
  node->Destroy();
  RunFor(2);
  // The sequence has no target of its own, so it outlives the slide inside it, whose completion is
  // not reported.
  EXPECT_EQ(said, "s");
}

TEST_F(TweenTest, PlayedBackItRestsAliveAtItsStart) {
  const TweenHandle tween = SlideX(100, 1);
  Step(20);
  tween.PlayBackwards();
  // The start is reached after 20 frames and the other 20 are spent at rest. If they counted below
  // zero, the 60 frames forward would not be enough to reach 100.
  Step(40);
  EXPECT_EQ(node->X(), 0);
  tween.PlayForward();
  Step(60);
  EXPECT_EQ(node->X(), 100);
}

TEST_F(TweenTest, LoopsCarryLeftoverTime) {
  // A loop moves by 4 and the quarter left over is worth 1: Restart is at 1, Yoyo is on its way
  // back at 4 - 1 = 3, and Incremental has three loops behind it, 3 * 4 + 1 = 13.
  const std::pair<LoopType, float> CASES[] = {{LoopType::Restart, 1}, {LoopType::Yoyo, 3}, {LoopType::Incremental, 13}};
  for (const auto& [type, x] : CASES) {
    node->SetX(0);
    SlideX(4, 4.0f / 130).Loops(FOREVER, type);
    Step(6);  // three loops and a quarter
    EXPECT_NEAR(node->X(), x, 1e-3) << EnumName(type);
    Tweens::Kill(node);
  }
}

TEST_F(TweenTest, SequenceCallsFireInEveryLoopHoweverShort) {
  Sequence(this).Call(Say('a')).Wait(0.004f).Call(Say('b')).Loops(3);
  // Three loops take 0.012 seconds, less than one frame, and still no call may be dropped.
  Step(2);
  EXPECT_EQ(std::exchange(said, ""), "ababab");
  Sequence(this).Call(Say('r')).Loops(FOREVER);
  Sequence(this).Call(Say('y')).Loops(FOREVER, LoopType::Yoyo);
  Step(3);
  // A sequence of no length would loop without end within one update, so it gets one round a
  // frame.
  EXPECT_EQ(said, "ryryry");
}

TEST_F(TweenTest, ANestedSequenceKeepsItsDelayInEveryLoop) {
  Sequence(this).Append(Sequence(this).Call(Say('a')).Append(SlideX(10, 0.5f)).Delay(0.5f)).Loops(2);
  // A loop is 0.5 of delay and 0.5 of slide. At 1.25 seconds the second loop is still in its
  // delay, with x back at 0 and the call not yet repeated.
  Step(75);
  EXPECT_EQ(said, "a");
  EXPECT_EQ(node->X(), 0);
  Step(45);
  EXPECT_EQ(said, "aa");
  EXPECT_EQ(node->X(), 10);
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsSteps) {
  const Sequence inner = Sequence(this).Call(Say('a')).Append(SlideX(30, 0.5f));
  Sequence(this).Append(SlideX(10, 0.5f)).Append(inner).Loops(4, LoopType::Yoyo).OnComplete(this, Say('z'));
  for (const float x : {5, 10, 20, 30, 20, 10, 5, 0, 5, 10, 20, 30, 20, 10, 5, 0}) {
    Step(15);
    ASSERT_NEAR(node->X(), x, 1e-3);
  }
  // Four legs are two there and two back. The call is heard on the way there, and the completion
  // once at the very end.
  EXPECT_EQ(said, "aaz");
}

TEST_F(TweenTest, JoinStartsWithWhatWasAppendedLast) {
  // The last thing appended is the call at one second, so the joined move starts there and not
  // beside the slide.
  Sequence(this).Append(SlideX(10, 1)).Call(Say('a')).Join(Tween(node).MoveY(10, 1));
  Step(59);
  EXPECT_EQ(node->Y(), 0);
  EXPECT_THROW(Sequence(this).Append(SlideX(1, 300).BySpeed()), EngineError);
}

TEST_F(TweenTest, ACallMayExtendFailOrKillItsSequence) {
  const Sequence sequence(node);
  sequence.Call([&] {
    // These steps are added while the sequence is running through its steps, and they land behind
    // the kill below, so no x is ever heard.
    for (int i = 0; i < 20; ++i) sequence.Wait(0.1f).Call(Say('x'));
    said += 'a';
  });
  // The error must not stop the sequence: the kill comes after it, and without it the x calls
  // would follow.
  sequence.Call([] { throw EngineError("broken"); }).Wait(0.1f).Call([&] { sequence.Kill(); }).Call(Say('b'));
  sequence.OnComplete(this, Say('c'));
  RunFor(3);
  EXPECT_EQ(said, "a");
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("node: broken")));
}

TEST_F(TweenTest, OverlappingShakesAndPunchesComeBackToRest) {
  node->SetPosition({12.3f, 45.6f});
  for (int i = 0; i < 4; ++i) {
    // Each round begins while earlier shakes are still running, so none may take the shaken pose
    // it finds for the place of rest. The pose at the end is compared exactly.
    Tween(node).ShakePosition({.strength = {20, 20}}, 0.5f);
    Tween(node).PunchScale({.offset = {0.3f, 0.3f}}, 0.4f);
    Tween(node).ShakeRotation({.strength = {15, 0}}, 0.3f);
    Step(7);
    EXPECT_NE(node->Position(), Vec2(12.3f, 45.6f));
  }
  RunFor(1);
  EXPECT_EQ(node->Position(), Vec2(12.3f, 45.6f));
  EXPECT_EQ(node->Scale(), Vec2(1, 1));
  EXPECT_EQ(node->Rotation(), 0);
}

TEST_F(TweenTest, APunchWithoutVibratoGoesOutAndBackOnce) {
  Tween(node).PunchPosition({.offset = {10, 0}, .vibrato = 0}, 1);
  float travelled = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const float before = node->X();
    Step();
    travelled += std::abs(node->X() - before);
  }
  // 10 out and 10 back; any further swing would add to the distance.
  EXPECT_NEAR(travelled, 20, 0.1);
}

TEST_F(TweenTest, PathsAreFollowedAtAnEvenSpeed) {
  // The path is 30 + 90 = 120 long, which takes two seconds at a speed of 60. After one second 30
  // of the 60 covered are on the second stretch.
  const TweenHandle open = Tween(node).Follow({{{30, 0}, {30, 90}}, PathType::Linear}, 60).BySpeed().With(Ease::Linear);
  Step(60);
  EXPECT_LT(glm::distance(node->Position(), Vec2(30, 30)), 1e-3f);
  Step(60);
  EXPECT_FALSE(open.IsAlive());

  const Ref<Node> child = Node::Create("child", node);
  const Vec2 corner(-200, 0);
  Tween(child).Follow({.points = {corner, {0, -200}}, .closed = true, .space = Space::World}, 4).With(Ease::Linear);
  // Even by straight lines the round is over 820 long, more than 3 a frame, so a frame will seldom
  // land on the corner itself.
  EXPECT_TRUE(RunUntil([&] { return glm::distance(child->WorldPosition(), corner) < 3; }, 4));
  RunFor(4);
  // Being closed, the path ends where the child began, which is its parent's place at the end of
  // the first path.
  EXPECT_EQ(child->WorldPosition(), Vec2(30, 90));
}

}  // namespace
