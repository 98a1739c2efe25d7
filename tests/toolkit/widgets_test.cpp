/*
 * Drives the buttons, panels, gauges, bars and touch relay of the toolkit with taps and with
 * running time, then reads scale, position, colour and events. Clicks are noted in `heard` and
 * button sounds in `playedSounds`, so a tap that should be ignored must leave both empty. Several
 * switches are shared by the whole program, so tests set them around the taps they concern.
 */
#include "core/shell_state.h"
#include "toolkit/toolkit_test.h"
#include "toolkit/widgets/colldier_touch_detector.h"
#include "toolkit/widgets/custom_button.h"
#include "toolkit/widgets/dark_bg.h"
#include "toolkit/widgets/game_gauge.h"
#include "toolkit/widgets/my_progress.h"
#include "toolkit/widgets/scalable_panel.h"

namespace {

constexpr Vec2 SPOT{300, 200};
constexpr Vec2 AWAY{900, 600};

class WidgetsTest : public ToolkitTest {
 protected:
  Ref<Node> MakeButton(Ref<Node> parent) {
    const Ref<Node> button =
        Build("{name: Button, position: [300, 200], Image: {size: 100}, CustomButton: {}}", parent);
    Listen(button->Get<CustomButton>()->onRectInTouchClick, "click");
    return button;
  }
};

TEST_F(WidgetsTest, AButtonSinksAndSpringsBackOrSnapsBackWhenLeft) {
  const Ref<Node> button = MakeButton(Hub().UITransformPanel);
  Press(SPOT);
  EXPECT_EQ(button->Scale().x, 0.9f);
  EXPECT_THAT(playedSounds, testing::ElementsAre("eff_btn"));
  Release();
  EXPECT_LT(button->Scale().x, 1);
  RunFor(0.3f);
  EXPECT_EQ(button->Scale().x, 1);

  // The button is 100 wide and sinks to 0.9, so its edge moves from 50 to 45 from the centre and a
  // release at 48 misses it. The scale is back at 1 with no time run after the drag, unlike the
  // spring after a click.
  for (const Vec2 release : {AWAY, SPOT + Vec2(48, 0)}) {  // the second is off the sunken button only
    Drag(SPOT, release, 0.1f);
    EXPECT_EQ(button->Scale().x, 1);
  }
  EXPECT_EQ(heard, "click");
}

TEST_F(WidgetsTest, ButtonsAreDeafDuringAFadeAndWhenSwitchedOff) {
  MakeButton(Hub().UITransformPanel);
  Hub().isFading = true;
  Tap(SPOT);
  Hub().isFading = false;
  CustomButton::SetEnable(false);
  Tap(SPOT);
  // The switch is static and thus shared by all buttons, so it must be turned on again before the
  // test ends.
  CustomButton::SetEnable(true);
  EXPECT_EQ(heard, "");
  EXPECT_THAT(playedSounds, testing::IsEmpty());
}

TEST_F(WidgetsTest, TheDarkLayerTakesOnlyTheTapsThatMissThePanel) {
  const Ref<Node> panel = InInterface("name: Panel");
  MakeButton(panel);
  Listen(panel->Add<DarkBG>()->onClicked, "dark");
  Tap(SPOT);
  Tap(AWAY);
  EXPECT_EQ(heard, "click dark");
}

TEST_F(WidgetsTest, APanelFitsWideAndNarrowScreens) {
  const Ref<Node> node = InInterface("{name: Panel, position: [5, 5], ScalablePanel: {}}");
  EXPECT_EQ(node->Position(), Vec2(5, 5));
  node->Get<ScalablePanel>()->Fit(1.15625f);
  // 0.15625 of the half width 640 is 100, added to x. Below, a quarter of the half height 360 is
  // 90, added to y; x is 5 again, so each Fit starts from the original place.
  EXPECT_EQ(node->Position(), Vec2(105, 5));
  node->Get<ScalablePanel>()->Fit(0.75f);
  EXPECT_EQ(node->Position(), Vec2(5, 95));
  EXPECT_EQ(node->Scale(), Vec2(0.75f));
}

TEST_F(WidgetsTest, AGaugeStartsEmptyWithItsIconAtItsEndAndFadesAway) {
  const auto gauge =
      InInterface("{name: Gauge, GameGauge: {_imageName: 2_h_, _position: [640, 600]}}")->Get<GameGauge>();
  gauge->GaugeDestroy(true);  // too early, and harmless
  const Ref<Image> fill = gauge->MakeAndInGaugeImageReturn();
  EXPECT_EQ(fill->sprite->Name(), "2_h_2");
  EXPECT_EQ(fill->FillAmount(), 0);
  // Works out as x = 640 - 220 - 25 = 395, to the left of the gauge's centre.
  EXPECT_EQ(gauge->GetGaugeIcon()->Position(), Vec2(640 - 440 / 2 - 100 / 4, 600));
  gauge->GaugeDestroy(true);
  RunFor(0.5f);
  for (const Ref<Node>& image : gauge->GetAllGauge()) EXPECT_EQ(image->Get<Image>()->color.a, 0);
}

TEST_F(WidgetsTest, AProgressBarGrowsFromItsSide) {
  const std::pair<std::string, Vec2> sides[] = {
      {"LEFT", {-75, 0}}, {"RIGHT", {75, 0}}, {"TOP", {0, 75}}, {"BOTTOM", {0, -75}}};
  for (const auto& [side, maskAt] : sides) {
    const Ref<Node> bar =
        InGame("{name: Bar, SpriteRenderer: {sprite: Images/Common/white}, MyProgress: {_type: " + side + "}}");
    bar->Get<MyProgress>()->progressTo(100, 5);
    // Replaces the longer run to 100, which would otherwise have reached 40 after 2 seconds.
    bar->Get<MyProgress>()->progressTo(25, 1);
    RunFor(2);
    // The picture is 100 wide, so a mask of that size centred at -75 reaches from -125 to -25 and
    // covers its left quarter, the 25 percent asked for.
    EXPECT_EQ(bar->Find("stencil")->Position(), maskAt) << side;
    EXPECT_FLOAT_EQ(bar->Get<MyProgress>()->getPercentage(), 25) << side;
  }
}

TEST_F(WidgetsTest, TheTitlePictureSilencesTheRelayButForTheExit) {
  const auto relay = InGame("{name: Pad, position: [300, 200], CircleCollider: {}, ColldierTouchDetector: {}}")
                         ->Get<ColldierTouchDetector>();
  Listen(relay->onMouseDown, "down");
  Listen(relay->onMouseUp, "up");
  Listen(relay->onMouseExit, "exit");
  Drag(SPOT, AWAY, 0.1f);
  relay->SetTouchEnable(true);
  Drag(SPOT, AWAY, 0.1f);
  // Two drags but one word: before SetTouchEnable not even the exit is passed on, and afterwards
  // _touchDragBlock still holds back down and up.
  EXPECT_EQ(heard, "exit");
  MainSceneState::_touchDragBlock = false;
  Tap(SPOT);
  EXPECT_EQ(heard, "exit down up");
}

}  // namespace
