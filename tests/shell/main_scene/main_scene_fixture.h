#pragma once

#include <string>

#include "engine/ui/text.h"
#include "shell/main_scene/title_picture.h"
#include "support/game_test.h"

// The real main scene, used through the pointer and the back key.
class MainSceneTest : public GameTest {
 protected:
  // Waits until the start-up and the title picture are over.
  void Enter() {
    LoadScene("MainScene");
    Step();
    ASSERT_TRUE(RunInRealTimeUntil([] { return !IsShown("LoadingPanel") || IsShown("InternetFailPanel"); }));
    WaitForTitle();
  }

  void WaitForTitle() {
    ASSERT_TRUE(RunUntil([] { return !MainSceneState::_touchDragBlock && !TitlePicture::IsDue(); }));
    Step(2);
  }

  // The node at a path that begins with any node's name.
  static Ref<Node> At(std::string_view path) {
    const auto slash = path.find('/');
    const Ref<Node> first = FindNode(path.substr(0, slash));
    return slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
  }

  static bool IsShown(std::string_view path) { return At(path)->IsActiveInHierarchy(); }
  static std::string TextOf(std::string_view path) { return At(path)->Get<Text>()->text; }
  static Vec2 PlaceOf(std::string_view path) { return Camera::WorldToScreen(At(path)->WorldPosition()); }

  void TapOn(std::string_view path) {
    ASSERT_TRUE(IsShown(path)) << path;
    Tap(PlaceOf(path));
  }

  void PressBack() {
    Input::PressBackKey();
    Step(2);
  }

  // The button whose colour the open gate asks for, read as a grown-up would.
  static std::string AskedButton(const std::string& gate = "ParentGate") {
    const std::string prompt = TextOf(gate + "/Prompt");
    for (const auto& [english, korean] : {std::pair{"Yellow", "노란색"}, {"Red", "빨간색"}, {"Green", "초록색"}}) {
      if (prompt.find(english) != std::string::npos || prompt.find(korean) != std::string::npos) {
        return gate + "/" + english + "Button";
      }
    }
    throw EngineError("no colour in " + prompt);
  }

  // Taps a button that leads out of the game, and holds the gate that stands before it open.
  void PassGate(std::string_view button, const std::string& gate = "ParentGate") {
    TapOn(button);
    ASSERT_TRUE(IsShown(gate)) << button << " is not guarded";
    Hold(PlaceOf(AskedButton(gate)), 2.5f);
  }

  void Hold(Vec2 at, float seconds) {
    Press(at);
    RunFor(seconds);
    Release();
  }

  // The hero, from 1, whose figure stands enlarged on the stage with its portrait framed; else 0.
  static int HeroOnStage() {
    for (const Ref<Node>& figure : At("Figures")->Children()) {
      if (std::abs(figure->X()) > 1 || figure->Scale().x != 1) continue;
      const int index = (std::stoi(figure->Name()) + 6) % HERO_COUNT;
      return At("SelectionFrame")->Parent() == At("Icons")->Child(index) ? index + 1 : 0;
    }
    return 0;
  }

  // The hero that the ring comes to rest on.
  int Settle() {
    RunFor(0.2f);
    EXPECT_TRUE(RunUntil([] { return IsShown("StartButton"); }, 8));
    RunFor(0.5f);
    return HeroOnStage();
  }
};
