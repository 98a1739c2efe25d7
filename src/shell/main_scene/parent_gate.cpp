/*
 * Opens the way once the button of a named colour has been held for PRESS_TIME seconds. Each
 * enabling draws a colour and writes it into the prompt. A press near that colour's button starts
 * a routine that fills the slider, and a release empties it. The slider is itself the clock: when
 * it is full, onSuccess is raised and the gate closes.
 */
#include "shell/main_scene/parent_gate.h"

#include "core/util.h"
#include "engine/prelude.h"
#include "toolkit/widgets/dark_bg.h"

namespace {

struct ColorWords {
  std::string_view code, korean, english;
};

// In the order of EColor, as btns is, since one drawn number indexes both.
constexpr std::array<ColorWords, ParentGate::COLOR_COUNT> COLORS{{
    {"FFD300", "노란색", "Yellow"},
    {"FF2841", "빨간색", "Red"},
    {"6DAF1A", "초록색", "Green"},
}};

constexpr float BUTTON_REACH = 50;

std::string Prompt(const ColorWords& color, bool isKorean) {
  const std::string name = fmt::format("<color=#{}>{}</color>", color.code, isKorean ? color.korean : color.english);
  return isKorean
             ? fmt::format("부모님 확인을 위해서\n{} 버튼을 {}초간 눌러주세요.", name, ParentGate::PRESS_TIME)
             : fmt::format("Press the {} Button for\n{} seconds to disable Kids Lock.", name, ParentGate::PRESS_TIME);
}

}  // namespace

void ParentGate::Describe(Fields& fields) {
  fields.Required("text", text);
  fields.Required("btns", btns);
  fields.Required("slider", slider);
  fields.Optional("onSuccess", onSuccess);
}

void ParentGate::OnCreate() { GetNode().Get<DarkBG>()->onClicked.Add(this, &ParentGate::Close); }

void ParentGate::OnEnable() {
  slider->maxValue = PRESS_TIME;
  slider->SetValue(0);
  const int color = Random::Range(0, COLOR_COUNT);
  _targetColor = static_cast<EColor>(color);
  text->text = Prompt(COLORS[color], Util::GetInstance().IsKorean);
}

void ParentGate::OnUpdate() {
  const Vec2 button = btns[static_cast<int>(_targetColor)]->GetNode().WorldPosition();
  if (Input::PointerWentDown() && glm::distance(Util::GetTouchPosition(), button) <= BUTTON_REACH) {
    StartRoutine(AddSliderValue());
  }
  // A release anywhere ends the count, so two holds of 1.5 seconds do not make one of 2.
  if (Input::PointerWentUp()) {
    StopAllRoutines();
    slider->SetValue(0);
  }
}

Routine ParentGate::AddSliderValue() {
  while (slider->Value() < PRESS_TIME) {
    slider->SetValue(slider->Value() + Time::Delta());
    co_await NextFrame();
  }
  onSuccess.Raise();
  Close();
}
