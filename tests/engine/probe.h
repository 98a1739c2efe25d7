#pragma once

#include <map>

#include "support/engine_test.h"

// A component that notes each of its steps in a shared journal, and does there what a test tells it.
class Probe final : public Component {
 public:
  static inline std::vector<std::string> journal;  // "<node name> <step>"

  void Describe(Fields& fields) override {
    fields.Optional("other", other);
    fields.Optional("nodes", nodes);
    fields.Optional("count", count);
    fields.Optional("fired", fired);
    fields.Operation("Add", &Probe::Add);
  }
  void Add(int amount, Ref<Node> node) {
    count += amount;
    nodes.push_back(node);
  }

  // Counts one for every wait.
  Routine CoCount(float interval) {
    while (true) {
      co_await Wait(interval);
      ++count;
    }
  }

  // Runs the function as a routine's only step after `frames`, then counts one before and after a wait.
  Routine CoDo(int frames, std::function<void()> function) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    function();
    ++count;
    co_await NextFrame();
    ++count;
  }

  std::map<std::string, std::function<void()>> on;  // by step
  Ref<Probe> other;
  std::vector<Ref<Node>> nodes;
  int count = 0;
  Event<> fired;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  void Note(const std::string& step) {
    journal.push_back(GetNode().Name() + " " + step);
    if (const auto action = on.extract(step)) action.mapped()();
  }
};

class ProbeTest : public EngineTest {
 protected:
  ProbeTest() {
    RegisterComponents<Probe>();
    Probe::journal.clear();
  }

  static Ref<Probe> Make(std::string name, Ref<Node> parent = {}) {
    return Node::Create(std::move(name), parent)->Add<Probe>();
  }
  static std::vector<std::string> TakeJournal() { return std::exchange(Probe::journal, {}); }
};
