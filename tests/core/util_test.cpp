/*
 * Checks the hub that a stage brings along, with its language, fades and touch positions, then the
 * button that works with it and the helpers for animations, queues, textures, names and areas.
 * Tests of the hub build a stage first and fetch the hub through GetInstance, since a restart or a
 * new scene brings another one. The tests of textures, names and areas call static functions and
 * run without an engine.
 */
#include <set>

#include "core/dravo_button.h"
#include "core/preference_keys.h"
#include "engine/platform/preferences.h"
#include "support/game_test.h"

using UtilTest = GameTest;

TEST_F(UtilTest, TheLanguageBeginsAsTheSystemsAndThenFollowsTheChoice) {
  options.systemLanguage = "Japanese";
  Restart();
  BuildStage();
  // Despite its name, the key holds the name of a language and not a flag.
  EXPECT_EQ(Preferences::GetString(DravoPlayerPrefsKeys::isKorean), "Japanese");
  // A language other than Korean gets the English texts.
  EXPECT_EQ(Util::GetInstance().PopupText(POPUP_COMMON::NO), "No");
  EXPECT_THAT(*Util::GetInstance().PopupText(POPUP_TEXT::InternetFail), testing::HasSubstr("\nPlease check it, then"));

  Util::GetInstance().SetLanguage("Korean");
  // The system's language is still Japanese here, so Korean after the restart can only come from
  // the saved choice.
  Restart();
  BuildStage();
  EXPECT_TRUE(Util::GetInstance().IsKorean);
  EXPECT_EQ(Util::GetInstance().PopupText(POPUP_COMMON::Confirm), "확인");
}

TEST_F(UtilTest, EachSceneIsServedByItsOwnHubEvenWhenAskedDuringTeardown) {
  Build("{name: Early, BackKey: {}}");  // with no hub in reach, this one makes the fallback
  EXPECT_EQ(Util::GetInstance().GetNode().Name(), "Util");

  Restart();
  const Ref<Node> stage = BuildStage();
  Build("{name: Late, BackKey: {}}");
  Util::GetInstance().IsNotTouched = true;
  stage->Destroy();
  Step();

  LoadScene("Privacy");  // switches Late off, which asks for a hub
  EXPECT_EQ(Util::GetInstance().GetNode().Name(), "Stage");
  // The flag was set on the old stage's hub, so finding it clear shows that this hub is a new one.
  EXPECT_FALSE(Util::GetInstance().IsNotTouched);
}

TEST_F(UtilTest, TouchesAreReadInThePanelWhereverTheCameraIs) {
  BuildStage();
  Util& hub = Util::GetInstance();
  Tap({100, 200});
  EXPECT_EQ(hub.GetTouchLocalPosition(hub.GameTransformPanel), Vec2(100, 200));
  // This is the middle of the screen, where the camera stands, so the reading before it is given
  // again.
  Tap({640, 360});
  EXPECT_EQ(hub.GetTouchLocalPosition(hub.GameTransformPanel), Vec2(100, 200)) << "the origin is no reading";

  Camera::Main()->GetNode().SetX(50);
  // With the camera 50 to the right, the same touch falls on 640 + 50 in the game's panel, while
  // its place in the UI panel stays 640.
  EXPECT_EQ(hub.GetTouchLocalPosition(hub.GameTransformPanel), Vec2(690, 360));
  EXPECT_EQ(hub.GetTouchLocalPosition(hub.UITransformPanel), Vec2(640, 360));
}

TEST_F(UtilTest, ANewFadeReplacesTheRunningOne) {
  BuildStage();
  Util& hub = Util::GetInstance();
  std::string done;
  hub.FadeOut(1, {this, [&] { done += "out"; }});
  RunFor(0.5f);
  hub.FadeIn(1, {this, [&] { done += "in"; }});
  // The first fade was halfway, yet the new one starts from full black.
  EXPECT_EQ(hub.GetBlackImg()->color, BLACK);
  EXPECT_EQ(hub.GetBlackImg()->GetNode().WorldPosition(), Vec2(0, 0));

  // The checks at 0.9 and 1.1 seconds enclose the end of the second fade, and the first one's
  // callback must not have run by then.
  RunFor(0.9f);
  EXPECT_TRUE(hub.isFading);
  RunFor(0.2f);
  EXPECT_FALSE(hub.isFading);
  EXPECT_EQ(done, "in");
  EXPECT_EQ(hub.GetBlackImg()->color.a, 0);
}

TEST_F(UtilTest, FadeOutInActsInTheDarkAndAtTheEnd) {
  BuildStage();
  Util& hub = Util::GetInstance();
  std::vector<float> alphas;
  const Callback<> note(this, [&] { alphas.push_back(hub.GetBlackImg()->color.a); });
  hub.FadeOutIn(1, 0.5f, note, note);
  // One second out, half a second of dark and one second in make 2.5, so 2.6 is just past the end.
  RunFor(2.6f);
  EXPECT_THAT(alphas, testing::ElementsAre(1, testing::FloatNear(0, 0.01f)));
  EXPECT_FALSE(hub.isFading);
}

TEST_F(UtilTest, ThePressButtonGrowsAndClicksOnlyWhenReleasedOverIt) {
  BuildStage();
  const Ref<Node> node = Build("{name: B, scale: 2, Image: {size: 100, catchesTouches: true}, DravoButton: {}}");
  int clicks = 0;
  node->Get<DravoButton>()->onClick = {this, [&] { ++clicks; }};

  Press({640, 360});
  RunFor(0.2f);
  // The button grows by a tenth of its own scale, from 2 to 2.2, and must come back to 2 and not
  // to 1.
  EXPECT_FLOAT_EQ(node->Scale().x, 2.2f);
  MoveTo({10, 10});
  Release();
  RunFor(0.2f);
  EXPECT_EQ(node->Scale(), Vec2(2, 2));
  EXPECT_EQ(clicks, 0);

  Tap(node);
  EXPECT_EQ(clicks, 1);
  // The sound belongs to the press, so the press that was dragged away counts too: two sounds for
  // one click.
  EXPECT_THAT(playedSounds, testing::ElementsAre("eff_btn", "eff_btn"));
}

TEST_F(UtilTest, ChangeAnimationLeavesARunningClipAloneAndQueuesTheLoop) {
  const Ref<SkeletonAnimation> figure =
      Build("{name: F, SkeletonAnimation: {data: Skeletons/Character/nuvaki}}")->Get<SkeletonAnimation>();
  const Playback jump = Util::ChangeAnimation(*figure, "jump", "idle", false);
  // The jump is already running, so this call gives no playback and must not put "run" in the
  // place of the queued "idle".
  EXPECT_FALSE(Util::ChangeAnimation(*figure, "jump", "run", false));
  RunFor(jump->Duration() + 0.1f);
  EXPECT_TRUE(figure->IsPlaying("idle"));
}

TEST_F(UtilTest, AShuffleCanGiveEveryOrder) {
  std::set<std::queue<int>> orders;
  // Three items have 6 orders. If all are equally likely, the chance that 100 shuffles miss one is
  // below one in ten million.
  for (int i = 0; i < 100; ++i) {
    std::queue<int> queue({1, 2, 3});
    Util::Shuffle(queue);
    orders.insert(queue);
  }
  EXPECT_EQ(orders.size(), 6);
}

TEST(UtilTextures, ResizeAveragesAndCopyClips) {
  Texture source(4, 1);
  source.SetPixels({0, 0, 4, 1}, std::array<Pixel, 4>{{{10}, {20}, {40}, {250}}});
  // The pixels are sampled at their left edges and not averaged over their areas: the first gets
  // the 10 alone, the second the mean of 20 and 40. Whole halves would give 15 and 145.
  EXPECT_THAT(Util::ResizeTexture(source, {2, 1})->Pixels(), testing::ElementsAre(Pixel{10}, Pixel{30}));
  EXPECT_EQ(Util::GetClone(source)->Pixels(), source.Pixels());

  Texture crop(3, 1);
  // The area reaches far beyond both textures. Only the two pixels from x 2 on exist, and the rest
  // of the target stays as it was.
  Util::CopyTexture(source, {2, 0, 480, 260}, crop);
  EXPECT_THAT(crop.Pixels(), testing::ElementsAre(Pixel{40}, Pixel{250}, Pixel{}));
}

TEST(UtilTextures, ImageNamesCannotLeaveTheirFolder) {
  // An empty name is a refusal. The part after the last slash must hold ".png", and a backslash is
  // refused as well, since Windows takes it for a folder separator. A query stays in the name.
  const std::pair<std::string, std::string> cases[] = {
      {"http://h/a/b/pic.png", "pic.png"},
      {"http://h/pic.png?v=2", "pic.png?v=2"},
      {"http://h/pic.jpg", ""},
      {"pic.png", ""},
      {"http://h/a.png/../../x", ""},
      {"http://h/..\\a.png", ""},
  };
  for (const auto& [url, name] : cases) EXPECT_EQ(Util::GetImgName(url), name) << url;
}

TEST(UtilAreas, ANotchIsOutsideItsPolygon) {
  // The notch's tip is at (5, 4). At y 6 it spans x from about 3.3 to 6.7, so x 1 is in the left
  // arm and x 5 in the gap, though within the outer bounds.
  const std::vector<Vec2> notched{{0, 0}, {10, 0}, {10, 10}, {5, 4}, {0, 10}};
  EXPECT_TRUE(Util::IsInside({1, 6}, notched));
  EXPECT_FALSE(Util::IsInside({5, 6}, notched));
  // Two points are opposite corners of a rectangle, here the top left and the bottom right.
  EXPECT_TRUE(Util::IsInside({5, 5}, {0, 10}, {10, 0}));
  EXPECT_FALSE(Util::IsInside({5, -1}, {0, 10}, {10, 0}));
}
