/*
 * Drives buttons, toggles and scroll views with simulated touches. The fixture first builds a
 * camera; a test then builds nodes from YAML, taps or drags at coordinates, and compares what was
 * recorded with an expected list. Records are emptied with std::exchange between steps, so that an
 * expectation sees just the events since the last one.
 */
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class PointerLog final : public Component, public PointerHandler {
 public:
  void OnPointerEnter() override { heard.emplace_back("enter"); }
  void OnPointerExit() override { heard.emplace_back("exit"); }
  void OnPointerDown() override { heard.emplace_back("down"); }
  void OnPointerUp() override { heard.emplace_back("up"); }
  void OnPointerClick() override { heard.emplace_back("click"); }

  std::vector<std::string> heard;
};

class UiTest : public EngineTest {
 protected:
  UiTest() { Build("{position: [640, 360], Camera: {}}"); }

  // Builds, and has every button in it add its name to `clicks`.
  Ref<Node> BuildButtons(const std::string& yaml) {
    const Ref<Node> root = Build(yaml);
    for (const Ref<Button>& button : root->GetAllInChildren<Button>()) {
      button->onClick.Add(this, [this, button] { clicks.push_back(button->GetNode().Name()); });
    }
    return root;
  }

  std::vector<std::string> clicks;
};

TEST_F(UiTest, APressBelongsToTheNearestHandlerAndClicksOnlyIfItEndsThere) {
  // The log sits on the parent and the image on its child, so the press has to climb from what was
  // touched to the nearest handler.
  const auto log = Build("{position: [300, 300], children: [{Image: {catchesTouches: true}}]}")->Add<PointerLog>();
  Tap({310, 310});
  EXPECT_THAT(std::exchange(log->heard, {}), ElementsAre("enter", "down", "up", "click"));
  Drag({310, 310}, {600, 300}, 0.1f);
  // No "enter" comes here because the tap left the pointer over the element; the release outside
  // gives "up" without a click.
  EXPECT_THAT(std::exchange(log->heard, {}), ElementsAre("down", "exit", "up"));
  Drag({600, 300}, {310, 310}, 0.1f);
  EXPECT_THAT(log->heard, ElementsAre("enter"));
}

TEST_F(UiTest, TheTopmostElementThatCatchesTouchesGetsThem) {
  const Ref<Node> root = BuildButtons(R"(
position: [300, 300]
children:
  - {name: Popup, Canvas: {order: 900}, Image: {catchesTouches: true, alpha: 0}, Button: {}}
  - {name: Back, Image: {catchesTouches: true}, Button: {}}
  - {name: Front, Image: {catchesTouches: true}, Button: {}}
  - {name: Shrunk, scale: 0, Image: {catchesTouches: true}, Button: {}}
  - {name: Hint, Image: {}, Button: {}})");
  // Popup wins by its canvas order although it is listed first and has alpha 0; then the later
  // sibling beats the earlier. Shrunk and Hint come last yet get nothing.
  for (const char* name : {"Popup", "Front", "Back"}) {
    Tap({300, 300});
    EXPECT_THAT(std::exchange(clicks, {}), ElementsAre(name));
    root->Find(name)->SetActive(false);
    // This holds even after Back, the last of them, is switched off: the answer changes with the
    // next tap.
    EXPECT_TRUE(Ui::IsPointerOverControl());
  }
  Tap({300, 300});
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(Ui::IsPointerOverControl());
}

TEST_F(UiTest, AToggleShowsItsStateAndTellsOfChanges) {
  const Ref<Node> box =
      Build("{position: 300, Image: {catchesTouches: true}, Toggle: {checkmark: Tick}, children: [{name: Tick}]}");
  int changes = 0;
  box->Get<Toggle>()->onValueChanged.Add(this, [&] { ++changes; });
  EXPECT_FALSE(box->Child(0)->IsActive());
  Tap({300, 300});
  box->Get<Toggle>()->SetOn(true);
  EXPECT_TRUE(box->Child(0)->IsActive());
  EXPECT_EQ(changes, 1);
}

TEST_F(UiTest, AScrollViewTakesDragsFromItsButtonsAndGlidesToItsEnd) {
  const Ref<ScrollView> view = BuildButtons(R"(
position: [300, 300]
Image: {size: 300, catchesTouches: true}
ScrollView: {content: List, vertical: true, minPosition: [0, 0], maxPosition: [0, 250]}
children:
  - name: List
    children:
      - {name: Near, Image: {catchesTouches: true}, Button: {}}
      - {name: Far, position: [0, -250], Image: {catchesTouches: true}, Button: {}})")
                                   ->Get<ScrollView>();
  // Game time stands still from here on, so the drag and the glide must work without it.
  Time::SetScale(0);
  Tap({300, 50});                      // outside the window
  Drag({300, 300}, {304, 304}, 0.1f);  // a shaky tap
  EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("Near"));
  EXPECT_EQ(view->content->Y(), 0);

  // The first 20 units just start the drag; the content then follows from 320 to 360, which gives
  // 40. Sideways movement is ignored, and the pause before the release leaves no speed to glide
  // on.
  Press({300, 300});
  MoveTo({300, 320});
  MoveTo({330, 360}, 0.1f);
  RunFor(0.5f);
  Release();
  RunFor(0.5f);
  EXPECT_EQ(view->content->Position(), Vec2(0, 40));

  Drag({300, 340}, {300, 440}, 0.1f);
  EXPECT_LT(view->content->Y(), 160);
  RunFor(1);
  EXPECT_EQ(view->content->Y(), 250);
  EXPECT_EQ(view->velocity, Vec2(0));
  // Far began at 300 - 250 = 50 and has been scrolled by 250, so it now lies under the finger.
  Tap({300, 300});
  EXPECT_THAT(clicks, ElementsAre("Far"));
}

}  // namespace
