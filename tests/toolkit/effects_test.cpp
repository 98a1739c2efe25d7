/*
 * Measures transitions by the pixels they leave uncovered, and particles by the sprites that still
 * have some opacity. For transitions a red sky fills an offscreen window, so the share of red
 * falls as the cover closes. Times are counted in frames from the start of an effect, which is why
 * some waits are a frame short.
 */
#include "engine/platform/window.h"
#include "toolkit/effects/particles.h"
#include "toolkit/effects/transition_image_action.h"
#include "toolkit/toolkit_test.h"

namespace {

constexpr Vec2 CENTRE{640, 360};

class TransitionTest : public ToolkitTest {
 protected:
  // The share of the screen that shows pure red.
  float RedShare() {
    _window.Draw();
    const Texture screen = _window.ReadPixels();
    // Strict limits, so that a pixel under a half-faded cover does not count as red.
    const auto isRed = [](Pixel pixel) { return pixel.r > 250 && pixel.g < 5 && pixel.b < 5; };
    return static_cast<float>(std::ranges::count_if(screen.Pixels(), isRed)) / screen.Pixels().size();
  }

  Ref<Node> holder = InGame(
      "{name: Holder, children: [{name: Sky, scale: 50, SpriteRenderer: {sprite: Images/Common/white, "
      "color: '#ff0000'}}]}");

 private:
  Window _window{{.offscreen = true}};
};

TEST_F(TransitionTest, TheIrisCoversAllWhileClosedAndLeavesNoTrace) {
  const Ref<SpriteRenderer> sky = holder->Child(0)->Get<SpriteRenderer>();
  // A mask setting other than the iris's own business, to be found again at the end.
  sky->SetMask(MaskMode::Outside);
  const Ref<Node> gauge = Build("{name: Gauge, Image: {}}", holder);
  Camera::Main()->GetNode().SetX(300);
  PlayCircleTransition(holder, CENTRE);
  EXPECT_EQ(RedShare(), 1);

  RunFor(0.5f);
  Camera::Main()->GetNode().SetX(900);
  // Fills the screen with red whatever the camera shows, so only the iris can lower the share. It
  // arrives after the iris has started, which must cover it nonetheless.
  InInterface("{name: Late, position: [640, 360], Canvas: {order: 2500}, Image: {size: 2000, color: '#ff0000'}}");
  Step();
  EXPECT_THAT(RedShare(), testing::AllOf(testing::Gt(0.01f), testing::Lt(0.05f)));
  // The Step above took one frame, so this makes one second in all, when the iris is shut.
  RunFor(0.5f - Time::FRAME);
  EXPECT_EQ(RedShare(), 0);
  EXPECT_TRUE(Hub().isCircleZoomInOutStart);

  RunFor(1.05f);
  EXPECT_EQ(RedShare(), 1);
  EXPECT_FALSE(Hub().isCircleZoomInOutStart);
  // The iris is open and the flag is off by now, but the component and its circle are removed only
  // later.
  RunFor(1);
  EXPECT_FALSE(holder->Get<TransitionImageAction>());
  EXPECT_FALSE(Hub().UITransformPanel->Find("circle"));
  EXPECT_EQ(sky->Mask(), MaskMode::Outside);
  EXPECT_FALSE(gauge->IsActive());
}

TEST_F(TransitionTest, AnIrisClosesWhileTheLastOneLingers) {
  PlayCircleTransition(holder, CENTRE);
  // The first iris has opened again but is not yet removed, so the second starts on a holder that
  // still carries it.
  RunFor(2.1f);
  PlayCircleTransition(holder, CENTRE, 0.5f);
  RunFor(0.5f);
  EXPECT_EQ(RedShare(), 0);
}

TEST_F(TransitionTest, AnIrisWhoseHolderGoesOffDoesNotStayShut) {
  PlayCircleTransition(holder, CENTRE);
  // Just past the closed moment, so the screen would stay almost wholly covered if the iris froze
  // here.
  RunFor(1.1f);
  holder->SetActive(false);
  Step();
  EXPECT_FALSE(Hub().UITransformPanel->Find("circle"));
  EXPECT_FALSE(Hub().isCircleZoomInOutStart);
}

TEST_F(TransitionTest, EveryKindRunsItsCourseAndRemovesItself) {
  using enum TransitionImageAction::EType;
  struct Case {
    TransitionImageAction::EType type;
    float shownAtFirst, shownAfterTime, life;
  };
  // Red share at the start and after the time of 1 second, then the whole life. With a wait of
  // 0.5, a fade in and out lives 1 + 0.5 + 1 = 2.5 seconds; the zooms stay 1 second longer.
  const Case cases[] = {
      {FadeIn, 1, 0, 1},       {FadeOut, 0, 1, 1},       {FadeInOut, 1, 0, 2.5f},
      {Radial360In, 1, 0, 1},  {Radial360Out, 0, 1, 1},  {Radial360InOut, 1, 0, 2.5f},
      {HorizontalIn, 1, 0, 1}, {HorizontalOut, 0, 1, 1}, {HorizontalInOut, 1, 0, 2.5f},
      {ZoomIn, 1, 0, 2},       {ZoomOut, 0, 1, 2},       {ZoomInOut, 1, 0, 3.5f},
      {BingGleIn, 0, 0, 1},
  };
  for (const Case& kind : cases) {
    SCOPED_TRACE(EnumName(kind.type));
    const Ref<TransitionImageAction> transition = holder->Add<TransitionImageAction>();
    const bool isIris = EnumName(kind.type).starts_with("Zoom");
    transition->CreateTransitionImage({isIris ? "circle" : "white", kind.type, CENTRE, 1, 0.5f}).StartAction();
    EXPECT_NEAR(RedShare(), kind.shownAtFirst, 0.01f);
    // Measured one frame early, because the kinds with a life of 1 are gone at the full second.
    RunFor(1 - Time::FRAME);
    EXPECT_NEAR(RedShare(), kind.shownAfterTime, 0.01f);
    // For a life of 1 this runs no frame at all. The Step below is then the last frame of the
    // life, on which the component must vanish.
    RunFor(kind.life - 1);
    EXPECT_TRUE(transition);
    Step();
    EXPECT_FALSE(transition);
  }
}

class ParticlesTest : public ToolkitTest {
 protected:
  Ref<Particles> Start(Particles::Settings settings) {
    emitter = InGame("name: Emitter");
    const Ref<Particles> particles = emitter->Add<Particles>();
    settings.imageName = settings.type == Particles::EType::Animation ? "tap" : "star_yellow";
    particles->CreateParticle(settings).StartAction({100, 200});
    return particles;
  }

  std::vector<Ref<SpriteRenderer>> Visible() {
    auto sprites = emitter->GetAllInChildren<SpriteRenderer>();
    // Spent sprites may remain as nodes with zero alpha, so opacity decides, not existence.
    std::erase_if(sprites, [](const auto& sprite) { return sprite->color.a == 0; });
    return sprites;
  }

  Ref<Node> emitter;
};

TEST_F(ParticlesTest, EveryStyleShowsAndLeavesNothingHoweverItEnds) {
  // A burst is left alone, loses its tweens, or has its emitter switched off and on. No way may
  // leave a sprite showing.
  const std::function<void()> interruptions[] = {
      [] {},
      [] { Tweens::KillAll(); },
      [this] {
        emitter->SetActive(false);
        emitter->SetActive(true);
      },
  };
  // Goes through the styles by number, so ShakeScale has to stay the last of the enumeration; a
  // style added after it would go untested.
  for (int type = 0; type <= static_cast<int>(Particles::EType::ShakeScale); ++type) {
    for (const auto& interrupt : interruptions) {
      SCOPED_TRACE(type);
      Start({.type = static_cast<Particles::EType>(type)});
      RunFor(0.2f);
      EXPECT_THAT(Visible(), testing::Not(testing::IsEmpty()));
      interrupt();
      RunFor(2);
      EXPECT_THAT(Visible(), testing::IsEmpty());
      EXPECT_EQ(emitter->ChildCount(), 1);
    }
  }
}

TEST_F(ParticlesTest, AFanHasFivePlacesUnlessItIsRandom) {
  // Eight are asked for but only five places come out, 37.5 apart across and mirrored about the
  // middle.
  Start({.type = Particles::EType::YoYo, .count = 8});
  RunFor(0.25f);
  std::vector<Vec2> places;
  for (const auto& sprite : Visible()) places.push_back(sprite->GetNode().Position() - Vec2(100, 200));
  EXPECT_EQ(places, (std::vector<Vec2>{{-75, 0}, {-37.5f, -60}, {0, 60}, {37.5f, -60}, {75, 0}}));
  // The way back takes as long as the way out, and ends exactly at the start.
  RunFor(0.25f);
  EXPECT_EQ(Visible().at(0)->GetNode().Position(), Vec2(100, 200));

  Start({.type = Particles::EType::YoYo, .count = 8, .isRandom = true});
  RunFor(0.25f);
  EXPECT_EQ(Visible().size(), 8);
}

TEST_F(ParticlesTest, AnAnimationRunsThroughItsFrames) {
  Start({.type = Particles::EType::Animation, .count = 3});
  // Three frames of 0.1 seconds each; after the last one nothing may show.
  for (const auto* frame : {"tap0", "tap1", "tap2"}) {
    EXPECT_EQ(Visible().at(0)->sprite->Name(), frame);
    RunFor(0.1f);
  }
  EXPECT_THAT(Visible(), testing::IsEmpty());
}

}  // namespace
