// Plays every effect, hint and gauge of the toolkit on a plain stage. Each must play without a fault;
// with TOOLKIT_FILM set to a folder, each also leaves its frames there, to be looked at:
//
//   TOOLKIT_FILM=FOLDER build/release/toolkit_tests --gtest_filter='*Film*'
//   montage FOLDER/particles_Spread/*.png -tile 8x -geometry 320x180+2+2 spread.png

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/platform/window.h"
#include "toolkit/actions/hint_image_action.h"
#include "toolkit/effects/particles.h"
#include "toolkit/effects/transition_image_action.h"
#include "toolkit/gesture/guide.h"
#include "toolkit/toolkit_test.h"
#include "toolkit/widgets/game_gauge.h"
#include "toolkit/widgets/loading_sprite_changer.h"
#include "toolkit/widgets/my_progress.h"

namespace {

constexpr Vec2 CENTRE{640, 360};

// Every member of an enumeration from the first to `last`.
template <class E>
std::vector<E> UpTo(E last) {
  // Members must be numbered from 0 without gaps, since each whole number up to `last` is cast
  // back: a `last` of value 2 gives 0, 1 and 2. A member declared after the one passed as `last`
  // gets no test.
  std::vector<E> members;
  for (int value = 0; value <= static_cast<int>(last); ++value) members.push_back(static_cast<E>(value));
  return members;
}

// GoogleTest puts this text into the test's name, so each member's name must be unique within its
// suite and hold nothing but letters, digits and underscores.
template <class E>
std::string NameOf(const testing::TestParamInfo<E>& member) {
  return std::string(EnumName(member.param));
}

// A sky over a meadow, with a friend standing in it, as a game would show them.
constexpr auto STAGE = R"(
  name: Backdrop
  children:
    - {name: Sky, position: [640, 400], scale: [12.8, 6.4], SpriteRenderer: {sprite: Images/Common/white, color: "#a9dcff"}}
    - {name: Meadow, position: [640, 80], scale: [12.8, 1.6], SpriteRenderer: {sprite: Images/Common/white, color: "#86cf6e", order: 1}}
    - {name: Friend, position: [300, 150], scale: 2.5, SpriteRenderer: {sprite: Images/Effect/star_happy, order: 2}}
)";

class Film : public ToolkitTest {
 protected:
  Film() { InGame(STAGE); }

  // Plays for `seconds`, and keeps a frame now and after every `every` seconds, a whole number of frames.
  void Shoot(const std::string& name, float seconds, float every) {
    // getenv gives null for an unset variable; an empty value is treated the same, so either way
    // nothing is filmed.
    const char* setting = std::getenv("TOOLKIT_FILM");
    const char* folder = setting && *setting ? setting : nullptr;
    const std::filesystem::path reel = folder ? std::filesystem::path(folder) / name : std::filesystem::path();
    if (folder) {
      std::filesystem::create_directories(reel);
      // Opened at the first filmed shot and kept for any later one in the same test.
      if (!_window) _window.emplace(WindowOptions{.offscreen = true});
    }
    // Rounding matters because the quotient of two floats can land just below a whole number, and
    // a plain cast would then drop a step: 1.2 / 0.15 must give 8. With `<=` in the loop, 8 steps
    // make 9 pictures, 000 to 008.
    const int frames = static_cast<int>(std::lround(seconds / every));
    for (int frame = 0; frame <= frames; ++frame) {
      if (frame > 0) RunFor(every);
      // Time has already run at this point, so the effect plays through its whole length even with
      // no folder set; only the drawing is left out.
      if (!folder) continue;
      _window->Draw();
      // Three digits keep the files in playing order when a shell sorts `*.png` by name.
      _window->SavePng(reel / fmt::format("{:03}.png", frame));
    }
  }

 private:
  std::optional<Window> _window;  // only when filming: playing needs no graphics
};

class FilmTransition : public Film, public testing::WithParamInterface<TransitionImageAction::EType> {};

TEST_P(FilmTransition, Plays) {
  // The choice hangs on the member's name: those that start with "Zoom" get the circle picture
  // without black, the others the white picture in black. Renaming a member can thus change what
  // is played.
  const bool isIris = EnumName(GetParam()).starts_with("Zoom");
  const Ref<Node> holder = InGame("name: Holder");
  InInterface("{name: Gauge, GameGauge: {_imageName: 2_h_, _position: [640, 660]}}")
      ->Get<GameGauge>()
      ->MakeAndInGaugeImageReturn()
      ->SetFillAmount(0.6f);
  holder->Add<TransitionImageAction>()
      ->CreateTransitionImage({.imageName = isIris ? "circle" : "white",
                               .type = GetParam(),
                               .position = CENTRE,
                               .waitTime = 0.5f,
                               .colorIsBlack = !isIris})
      .StartAction();
  Shoot("transition_" + std::string(EnumName(GetParam())), 3.5f, 0.1f);
  // One more frame after the 3.5 seconds, by which the action must have taken itself off the
  // holder.
  Step();
  EXPECT_FALSE(holder->Get<TransitionImageAction>());
}

INSTANTIATE_TEST_SUITE_P(Kinds, FilmTransition, testing::ValuesIn(UpTo(TransitionImageAction::EType::BingGleInOut)),
                         NameOf<TransitionImageAction::EType>);

class FilmParticles : public Film, public testing::WithParamInterface<Particles::EType> {};

TEST_P(FilmParticles, Plays) {
  const bool isFrames = GetParam() == Particles::EType::Animation;
  InGame("name: Emitter")
      ->Add<Particles>()
      ->CreateParticle({.type = GetParam(), .imageName = isFrames ? "tap" : "star_yellow", .count = isFrames ? 8 : 5})
      .StartAction(CENTRE);
  Shoot("particles_" + std::string(EnumName(GetParam())), 1.6f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Styles, FilmParticles, testing::ValuesIn(UpTo(Particles::EType::ShakeScale)),
                         NameOf<Particles::EType>);

class FilmEmitter : public Film, public testing::WithParamInterface<std::string> {};

TEST_P(FilmEmitter, Plays) {
  // The template brings its own Particles component, so only the place is given here. The
  // parameter serves as template name, folder name and test name at once.
  InGame("{use: Templates/Effect/" + GetParam() + "}")->Get<Particles>()->StartAction(CENTRE);
  Shoot("emitter_" + GetParam(), 2.4f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Templates, FilmEmitter,
                         testing::Values("TapParticle", "SuccessParticle", "FailParticle", "HeartParticle",
                                         "CelebrationParticle"),
                         [](const testing::TestParamInfo<std::string>& name) { return name.param; });

TEST_F(Film, Hints) {
  using enum HintImageAction::EType;
  const HintImageAction::Settings hints[] = {
      {.imageName = "arrow_2", .type = JumpAction, .position = {200, 420}, .jumpHeight = 60},
      {.imageName = "arrow_swipe", .type = MoveAction, .position = {480, 560}, .movePos = {620, 560}},
      {.imageName = "arrow_turn", .type = RotateAction, .position = {1050, 540}, .waitTime = 0.5f},
      {.imageName = "gauge_tall_star_2", .type = VerticalFillMethodAction, .position = {760, 300}, .isFade = true},
      {.imageName = "arrow_swipe", .type = HorizontalFillMethodAction, .position = {1000, 220}, .waitTime = 0.5f},
  };
  // Each hint has its own node and no time runs until Shoot, so the five start together and share
  // one film.
  for (const HintImageAction::Settings& hint : hints) {
    InInterface("name: Hint")->Add<HintImageAction>()->CreateHint(hint).StartAction();
  }
  Shoot("hints", 3, 0.1f);
}

TEST_F(Film, Guides) {
  // Only the first element spells out std::pair: it fixes the element type, and the braced ones
  // are converted to it.
  for (const auto& [type, x] : {std::pair{"Press", 250}, {"Tap", 640}, {"Swipe", 850}}) {
    // In a fmt string a doubled brace stands for a single one: "Tap" and 640 give "{use:
    // Templates/Common/Guide, position: [640, 400], Guide: {_type: Tap}}".
    const Ref<Node> guide =
        InGame(fmt::format("{{use: Templates/Common/Guide, position: [{}, 400], Guide: {{_type: {}}}}}", x, type));
    guide->SetActive(true);
  }
  Shoot("guides", 4.5f, 0.1f);
}

TEST_F(Film, Gauges) {
  struct Placed {
    GameGauge::EType type;
    std::string name;
    Vec2 position;
  };
  using enum GameGauge::EType;
  const Placed gauges[] = {
      {Horizontal, "2_h_", {420, 650}},
      {Horizontal, "2_i_", {420, 540}},
      {Horizontal, "2_j_", {420, 430}},
      {Horizontal, "gauge_bolt_", {420, 320}},
      {Vertical, "gauge_tall_star_", {900, 360}},
      {Vertical, "gauge_tall_bolt_", {1040, 360}},
      {Horizontal, "gauge_small_heart_", {300, 160}},
      {Horizontal, "gauge_small_star_", {560, 160}},
  };
  for (const Placed& placed : gauges) {
    const Ref<GameGauge> gauge = InInterface("name: Gauge")->Add<GameGauge>();
    gauge->CreateGameGauge(placed.type, placed.name, placed.position);
    // The fill lasts 2 seconds, as long as the film below, so the last picture falls at its end.
    // Change both lengths together.
    Tween(gauge->MakeAndInGaugeImageReturn()).Fill(1, 2);
  }
  Shoot("gauges", 2, 0.2f);
}

TEST_F(Film, ProgressBars) {
  const std::tuple<const char*, const char*, Vec2> bars[] = {
      {"LEFT", "slider_fill", {400, 500}},
      {"RIGHT", "slider_fill", {400, 380}},
      {"TOP", "gauge_tall_star_2", {900, 400}},
      {"BOTTOM", "gauge_tall_bolt_2", {1040, 400}},
  };
  for (const auto& [side, picture, at] : bars) {
    const std::string bar = fmt::format(
        "{{name: Bar, position: [{}, {}], SpriteRenderer: {{sprite: Images/Common/{}, order: 3}}, MyProgress: "
        "{{_type: {}}}}}",
        at.x, at.y, picture, side);
    // As with the gauges, the 2 seconds here match the length of the shot.
    InGame(bar)->Get<MyProgress>()->progressTo(100, 2);
  }
  Shoot("progress_bars", 2, 0.2f);
}

TEST_F(Film, Loading) {
  const Ref<Node> overlay = InInterface("{use: Templates/Common/Loading}");
  overlay->Get<LoadingSpriteChanger>()->OnLoadingStart();
  Shoot("loading", 1.2f, 0.15f);
}

}  // namespace
