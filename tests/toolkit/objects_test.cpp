/*
 * Checks how images are made from pictures, how a pool lends out and takes back copies, and how a
 * skeletal figure scrubs and blinks. Pool tests use the children of one holder as templates and
 * tell copies apart by name, parent and identity. Figure tests run time in small steps and compare
 * clip times and visibility with worked-out values.
 */
#include "toolkit/objects/create_factory.h"
#include "toolkit/objects/object_pooling.h"
#include "toolkit/objects/skeletal_animation.h"
#include "toolkit/toolkit_test.h"

namespace {

using ObjectsTest = ToolkitTest;

Ref<Node> MakeImage(std::string_view name, const Placement& placement) {
  return CreateFactory::CreateObject(EObjectType::Image, EFolderRootType::Images, EFolderLeafType::Common, name,
                                     placement);
}

TEST_F(ObjectsTest, AMadeImageIsAsLargeAsItsPicture) {
  const Ref<Node> parent = InGame("{name: Parent, scale: 2}");
  // Position and scale are relative to the parent, so its scale of 2 does not show in the values
  // read back.
  const Ref<Node> made = MakeImage("white", {.parent = parent, .position = {3, 4}});
  EXPECT_EQ(made->Get<Image>()->Size(), Vec2(100, 100));
  EXPECT_EQ(made->Position(), Vec2(3, 4));
  EXPECT_EQ(made->Scale(), Vec2(1, 1));
}

TEST_F(ObjectsTest, AMissingPictureIsReportedAndAMissingFigureThrows) {
  EXPECT_FALSE(MakeImage("nothing", {})->Get<Image>()->sprite);
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Images/Common/nothing")));
  EXPECT_THROW(CreateFactory::CreateSkeletonAnimation(EFolderRootType::Skeletons, EFolderLeafType::Game, "nothing"),
               EngineError);
}

Ref<ObjectPooling> BuildPool(Ref<Node> holder, int count) {
  const Ref<ObjectPooling> pool = holder->Add<ObjectPooling>();
  pool->CreateObjectPooling(holder->Children(), count, false);
  return pool;
}

constexpr auto TWO_TEMPLATES = "{name: Pool, children: [{name: A, active: false}, {name: B, active: false}]}";

TEST_F(ObjectsTest, APoolHandsOutItsCopiesInTurnThenGrowsAndReusesThem) {
  const auto pool = BuildPool(InGame(TWO_TEMPLATES), 2);
  const Ref<Node> first = InGame("name: First"), second = InGame("name: Second");
  Step();
  std::string initials;
  for (int i = 0; i < 4; ++i) initials += pool->GetObject(first)->Name().front();
  EXPECT_EQ(initials, "ABAB");

  const Ref<Node> returned = first->Child(0);
  // The four copies are all lent out by now, so the pool has to make a fifth.
  EXPECT_TRUE(pool->GetObject(second)->IsActive());
  pool->ReturnObject(returned);
  EXPECT_FALSE(returned->IsActive());
  // A returned copy goes under the parent named in the latest GetObject, here `second`, not back
  // to `first` where it was in use.
  EXPECT_EQ(returned->Parent(), second);
  EXPECT_EQ(pool->GetObject(first), returned);
}

TEST_F(ObjectsTest, AnUnfilledPoolStillServesAndSkipsCopiesDestroyedWhileIdle) {
  const Ref<Node> parent = InGame("name: Parent");
  const auto pool = BuildPool(InGame(TWO_TEMPLATES), 0);
  pool->SetVisible(false);
  pool->ReturnObject(pool->GetObject(parent));
  parent->Child(0)->Destroy();
  const Ref<Node> fresh = pool->GetObject(parent);
  // After a frame the destroyed copy is gone, so a pool that had handed it out again would fail
  // the next check.
  Step();
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(fresh->IsActive());
}

class FigureTest : public ToolkitTest {
 protected:
  Ref<Node> node = InGame(R"(
    name: Figure
    SkeletonAnimation: {data: Skeletons/Character/transform_1}
    SkeletalAnimation: {})");
  // Members are initialised in the order they are declared, so `node` must stay above the two that
  // read from it.
  Ref<SkeletonAnimation> skeleton = node->Get<SkeletonAnimation>();
  Ref<SkeletalAnimation> utility = node->Get<SkeletalAnimation>();
};

TEST_F(FigureTest, ScrubsOnFromWhereARewindGotToAndRestsInTheIdleClip) {
  utility->UnReverseAnimation(2);
  RunFor(0.8f);
  utility->ReverseAnimation();
  RunFor(0.5f);
  const Playback resumed = utility->UnReverseAnimation(2);
  RunFor(0.2f);
  // 0.8 forward less 0.5 back leaves 0.3, and 0.2 more gives 0.5. The rewind below therefore needs
  // 0.5 seconds: it still runs after 0.45 and has given way to the idle clip after 0.55.
  EXPECT_NEAR(resumed->time, 0.5f, 0.04f);

  utility->ReverseAnimation();
  RunFor(0.45f);
  EXPECT_TRUE(skeleton->IsPlaying(2));
  RunFor(0.1f);
  EXPECT_TRUE(skeleton->IsPlaying(1));
}

TEST_F(FigureTest, BlinksForAsLongAsItSaysAndNeverStaysInvisible) {
  bool ended = false;
  EXPECT_FLOAT_EQ(utility->BlinkAction(2, 0.1f, {this, [&] { ended = true; }}), 0.7f);
  std::string alphas;
  // Each sample is taken before its tenth is run. A blink is one tenth hidden and two shown; two
  // blinks and a last tenth make the 0.7 returned above. An early end would put a '!' in the
  // string.
  for (int tenth = 0; tenth < 7; ++tenth, RunFor(0.1f)) alphas += ended ? '!' : skeleton->color.a == 0 ? '0' : '1';
  EXPECT_EQ(alphas, "0110111");
  EXPECT_TRUE(ended);

  utility->BlinkAction(3);
  node->SetActive(false);
  EXPECT_EQ(skeleton->color.a, 1);
}

}  // namespace
