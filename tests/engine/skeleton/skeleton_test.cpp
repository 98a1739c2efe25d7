/*
 * Checks skeleton figures from their packed bytes to the bones, events and triangles they give.
 * The fixture writes an index and one packed figure, restarts the engine and builds a node that
 * plays it; tests then start clips on tracks, move time on and compare bone positions. Bones can
 * be asked for right after a change, without a frame in between, while events and completions are
 * heard as frames run. Later tests hand damaged bytes straight to Rig, and the last one loads the
 * figures in the regular resource folder.
 */
#include "engine/platform/files.h"
#include "engine/render/draw_list.h"
#include "engine/skeleton/rig.h"
#include "support/engine_test.h"
#include "support/packed.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view INDEX = R"({
  "pages": [{"file": "page.rgba.zst", "owner": "common", "width": 64, "height": 64}],
  "pictures": {
    "small": {"page": 0, "rect": [0, 0, 2, 2], "size": [2, 2], "pivot": [1, 1], "quad": [-1, -1, 1, 1], "opaque": false},
    "big": {"page": 0, "rect": [0, 0, 8, 8], "size": [8, 8], "pivot": [4, 4], "quad": [-4, -4, 4, 4], "opaque": false}
  },
  "recordings": {}, "scenes": {}
})";

// A figure as the bake writes it, from figures.json.
std::string Figure(std::string_view name) { return *Files::Read(std::filesystem::path(TEST_FIGURES) / name += ".rig"); }

// Holds a figure named robot, found as robot_SkeletonData, and gathers the names of its events in
// heard. Several clips serve as yardsticks: walk moves the root 60 along x in its one second, and
// clip 1 lifts the root by 10.
class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    options.resourceFolder = options.playerDataFolder;
    Files::Write(options.resourceFolder / "index.json", INDEX);
    Files::Write(options.resourceFolder / "robot_SkeletonData.rig.zst", Packed(Figure("robot")));
    // Index and figure must be written before the restart, and the node built after it, so that it
    // belongs to the new engine.
    Restart();
    robot = Build("{name: Robot, SkeletonAnimation: {data: robot}}")->Get<SkeletonAnimation>();
    robot->onEvent.Add(this, [this](const std::string& name) { heard.push_back(name); });
  }

  void ExpectBoneAt(std::string_view bone, Vec2 expected) {
    EXPECT_LT(glm::distance(robot->BonePosition(bone), expected), 0.01f)
        << testing::PrintToString(robot->BonePosition(bone)) << " in frame " << Time::Frame();
  }

  // The corners of all that is drawn.
  static std::vector<DrawList::Vertex> Drawn() {
    DrawList list;
    // Without a batch there is no front to take, hence the check. The triangles are returned as a
    // copy because the list ends with this call.
    list.RecordScene(1);
    return list.Batches().empty() ? std::vector<DrawList::Vertex>() : list.Batches().front().triangles;
  }

  Ref<SkeletonAnimation> robot;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, KeysBuildOnTheSetupPoseAndTheLastFrameIsHeld) {
  robot->Play("reach");
  // In the setup pose the hand is 50 from the root, so the first key adds 10 to that and the last
  // one 30.
  ExpectBoneAt("hand", {60, 0});
  EXPECT_EQ(robot->BoneTransform("hand").xAxis, Vec2(6, 0));
  RunFor(0.7f);
  ExpectBoneAt("hand", {60, 0});
  RunFor(2);
  // The clip is over by now, and its last pose stays instead of falling back to 50.
  ExpectBoneAt("hand", {80, 0});
  robot->flipX = true;
  ExpectBoneAt("hand", {-80, 0});
}

TEST_F(SkeletonTest, RotationsCountWholeTurns) {
  // At 0.125 seconds the hand already stands at 90 degrees, as the follower test shows. Half a
  // second later it is there again, whole turns further on, which a turn by the shortest way would
  // lose.
  robot->Play("spin")->time = 0.625f;
  ExpectBoneAt("hand", {0, 50});
}

TEST_F(SkeletonTest, AHigherTrackOverridesWhatItKeysUntilItIsCleared) {
  robot->Loop(1);
  robot->Play("walk", 1)->time = 0.5f;
  robot->Play("walk", 5)->time = 0.25f;
  // Track 5 gives x as 60 * 0.25 = 15. Walk does not key y, so the 10 from clip 1 on the lowest
  // track shows through. With track 5 cleared, track 1 gives 60 * 0.5 = 30.
  ExpectBoneAt("root", {15, 10});
  robot->ClearTrack(5);
  ExpectBoneAt("root", {30, 10});
  robot->ClearTracks();
  ExpectBoneAt("root", {0, 0});
}

TEST_F(SkeletonTest, ALoopFiresItsEventsAndCompletesOnceARound) {
  const Playback walk = robot->Loop("walk");
  walk->onComplete.Add(this, [this] { heard.push_back("round"); });
  walk->timeScale = 2;
  RunFor(1.1f);
  // At double speed 1.1 seconds are 2.2 rounds. Each round is reported after its own events and
  // before those of the next, and the last 0.2 of a round puts the root at 12.
  EXPECT_THAT(heard, ElementsAre("left", "right", "round", "left", "right", "round", "left"));
  ExpectBoneAt("root", {12, 0});
}

TEST_F(SkeletonTest, AnEntryCompletesBeforeTheQueuedOneReplacesIt) {
  const Playback first = robot->Play(1).ThenLoop("walk");
  // The listener asks for the current entry, which must still be the one that completes and not
  // yet walk.
  first->onComplete.Add(this, [this] { heard.push_back("complete " + robot->Current()->Name()); });
  Step(59);
  EXPECT_TRUE(robot->IsPlaying(1));
  Step();
  EXPECT_FALSE(first);
  // Walk begins in the very frame in which clip 1 ends, so its first event is heard there too.
  EXPECT_THAT(heard, ElementsAre("complete 1", "left"));

  RunFor(1.25f);
  // The queued clip waits for the end of the loop's round: walk stands at 1.25, then 1.95, and
  // gives way once it passes 2.
  robot->Queue("spin", false);
  RunFor(0.7f);
  EXPECT_TRUE(robot->IsPlaying("walk"));
  RunFor(0.1f);
  EXPECT_TRUE(robot->IsPlaying("spin"));
}

TEST_F(SkeletonTest, AListenerMayReplaceTheEntryOrTheWholeFigure) {
  // The entry is replaced from within its own event, so the walk's second event must never be
  // heard.
  robot->Loop("walk")->onEvent.Add(this, [this](const std::string&) { robot->Play("spin"); });
  RunFor(0.75f);
  // By now the current entry is spin. Setting new data throws away the entries, among them the one
  // whose listener is running.
  robot->Current()->onComplete.Add(this, [this] { robot->SetData(SkeletonData::Load("/robot_SkeletonData")); });
  RunFor(1);
  EXPECT_THAT(heard, ElementsAre("left"));
  EXPECT_FALSE(robot->Current());
}

TEST_F(SkeletonTest, ANewClipFadesInUnlessTheSetupPoseWasAskedFor) {
  robot->Loop(1);
  Step();
  robot->Loop("wink");
  ExpectBoneAt("root", {0, 10});
  Step(3);
  // Wink does not key the root, which therefore sinks from 10 to the setup pose. It is halfway
  // after 3 frames, so the fade takes 6.
  ExpectBoneAt("root", {0, 5});
  robot->Loop("reach");  // in mid-fade, without a jump
  ExpectBoneAt("root", {0, 5});
  Step(6);
  ExpectBoneAt("hand", {60, 0});

  robot->SetToSetupPose();
  robot->Loop(1);
  // After SetToSetupPose there is nothing to fade from, and the clip shows in full without a
  // frame.
  ExpectBoneAt("hand", {50, 10});
}

TEST_F(SkeletonTest, ScrubbingShowsAtOnceAndFiresEventsOnlyForwards) {
  robot->Loop(1);
  Step();
  const Playback walk = robot->Play("walk");
  walk->timeScale = 0;
  for (const float time : {0.75f, 0.25f, 0.6f}) {
    walk->time = time;
    ExpectBoneAt("root", {60 * time, 0});
    Step();
    ExpectBoneAt("root", {60 * time, 0});
  }
  // The jump to 0.75 passes both events, the way back to 0.25 fires none, and going on to 0.6
  // passes the second one again.
  EXPECT_THAT(heard, ElementsAre("left", "right", "right"));
}

TEST_F(SkeletonTest, AttachmentsFollowKeysAndTheGame) {
  robot->SetAttachment("ice", "ice");
  robot->Play("wink");
  for (const char* shown : {"open", "shut", ""}) {
    EXPECT_EQ(robot->Attachment("eyes"), shown);
    RunFor(0.5f);
  }
  // Wink does not key this slot, so what the game attached stays until the setup pose is asked
  // for.
  EXPECT_EQ(robot->Attachment("ice"), "ice");
  robot->SetToSetupPose();
  EXPECT_EQ(robot->Attachment("ice"), "");
}

TEST_F(SkeletonTest, ItDrawsItsSkinWithItsOwnTints) {
  // A picture is drawn as two triangles, which makes six corners.
  constexpr std::size_t CORNERS = 6;
  // The figure stands at the origin, which is drawn at x = 640, so this is the distance from the
  // figure's middle.
  const auto halfWidth = [](const DrawList::Vertex& corner) { return std::abs(corner.position.x - 640); };
  robot->SetAttachment("ice", "ice");
  robot->SetSkin("giant");
  ASSERT_EQ(Drawn().size(), 2 * CORNERS);
  EXPECT_EQ(halfWidth(Drawn().front()), 4);
  EXPECT_NEAR(halfWidth(Drawn().back()), 50, 2);

  robot->SetAttachmentColor("ice", "ice", WHITE.WithAlpha(0));
  robot->color = {1, 0, 0, 1};
  // A picture with no alpha is left out altogether instead of being drawn unseen.
  ASSERT_EQ(Drawn().size(), CORNERS);
  // The tint is packed with alpha in the highest byte and red in the lowest.
  EXPECT_EQ(Drawn().front().tint, 0xff0000ff);
  // A tint set by the game belongs to that one figure and is not carried into a copy.
  EXPECT_EQ(robot->GetNode().Clone()->Get<SkeletonAnimation>()->AttachmentColor("ice", "ice"), WHITE);
}

TEST_F(SkeletonTest, ACopyThatIsOffAnswersButItsClockStands) {
  robot = Build("{name: Off, active: false, SkeletonAnimation: {data: robot, animation: 1}}")
              ->Clone()
              ->Get<SkeletonAnimation>();
  ExpectBoneAt("root", {0, 10});
  robot->Play("walk");
  RunFor(1);
  robot->GetNode().SetActive(true);
  RunFor(0.5f);
  // Had the clock run while the node was off, walk would be at 1.5 seconds; it is at 0.5, and 60 *
  // 0.5 = 30.
  ExpectBoneAt("root", {30, 0});
}

TEST_F(SkeletonTest, AWrongClipOrSkinStopsTheLoadWithItsLine) {
  for (const std::string field : {"animation", "skin"}) {
    // The node is off, yet the names are checked while it is built. The field is on the fourth
    // line of the text.
    EXPECT_THAT([&] { Build("active: false\nSkeletonAnimation:\n  data: robot\n  " + field + ": dwarf"); },
                testing::ThrowsMessage<EngineError>(testing::AllOf(HasSubstr(":4:"), HasSubstr("dwarf"))));
  }
}

TEST_F(SkeletonTest, AFollowerAndANewBoxFitTheFigure) {
  robot->GetNode().SetPosition({100, 0});
  // The new collider takes its size from the figure's bounds, here 80 wide and 100 high, moved
  // along by the node's 100.
  const Rect box = robot->GetNode().Add<BoxCollider>()->WorldBounds();
  EXPECT_LT(glm::distance(box.min, Vec2(80, 0)) + glm::distance(box.max, Vec2(160, 100)), 0.5f);

  const Ref<Node> wand = Build("{name: Wand, BoneFollower: {skeleton: Robot, bone: hand}}");
  // One second at this speed is 0.125 of the clip, a quarter turn, so the hand is 50 above the
  // robot.
  robot->Play("spin")->timeScale = 0.125f;
  RunFor(1);
  EXPECT_LT(glm::distance(wand->Position(), Vec2(100, 50)), 0.01f);
  EXPECT_NEAR(wand->Rotation(), 90, 0.01);
}

TEST_F(SkeletonTest, AMissingClipIsNamedAndLeavesTheTrackAlone) {
  robot->Loop(1);
  EXPECT_THAT([this] { robot->Play("fly"); }, testing::ThrowsMessage<EngineError>(HasSubstr("no animation \"fly\"")));
  // TRACKS is one past the last track that can be used.
  EXPECT_THROW(robot->Play(1, SkeletonAnimation::TRACKS), EngineError);
  EXPECT_TRUE(robot->IsPlaying(1));
}

TEST_F(SkeletonTest, ADamagedFigureIsRefusedWithItsNameAndWhatIsWrong) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"child_before_parent", "an index is out of range"},
      {"slot_on_no_bone", "an index is out of range"},
      {"unknown_ease", "an ease is unknown"},
      {"endless_clip", "a number is not finite"},
      {"missing_picture", "no picture nowhere"},
  };
  for (const auto& [name, fault] : cases) {
    EXPECT_THAT([figure = std::string(name)] { return Rig(figure, Figure(figure)); },
                testing::ThrowsMessage<EngineError>(testing::AllOf(HasSubstr(name), HasSubstr(fault))));
  }
}

TEST_F(SkeletonTest, AFigureCutShortRunOnOrOfAnotherKindIsRefused) {
  const std::string robot = Figure("robot");
  const auto refused = [](std::string_view fault) {
    return testing::ThrowsMessage<EngineError>(HasSubstr(fmt::format("robot is damaged: {}", fault)));
  };
  // Every length short of the whole is tried, so the reader has to check its bounds before each
  // read. The empty fault accepts any reason after "robot is damaged".
  for (std::size_t length = 0; length < robot.size(); ++length) {
    EXPECT_THAT([&] { return Rig("robot", std::string_view(robot).substr(0, length)); }, refused("")) << length;
  }
  EXPECT_THAT([&] { return Rig("robot", robot + '\0'); }, refused("more follows the figure"));
  // Length and all other bytes stay the same, so it is the first byte that tells the kind.
  EXPECT_THAT([&] { return Rig("robot", "{" + robot.substr(1)); }, refused("it is not a figure"));
}

using BakedFiguresTest = EngineTest;

TEST_F(BakedFiguresTest, EveryFigureThatTheBakeWroteLoads) {
  int figures = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(options.resourceFolder / "Skeletons")) {
    if (file.path().extension() != ".zst") continue;
    // Two extensions have to go, .zst and then .rig, to get the path that a scene would use.
    const std::string path =
        file.path().lexically_relative(options.resourceFolder).replace_extension().replace_extension();
    EXPECT_NO_THROW(Build("SkeletonAnimation: {data: " + path + "}")) << path;
    ++figures;
  }
  // Without this an empty folder would pass, as the loop would have nothing to check.
  EXPECT_GT(figures, 0);
}

}  // namespace
