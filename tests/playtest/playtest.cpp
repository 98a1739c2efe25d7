/*
 * Runs the game frame by frame until its goal, the time limit or the first failure. Run adds a
 * player, loads the first scene and then steps the engine; arriving scenes, faults and the watch
 * for progress reach its loop through _isOver and _failure. The trace and the window exist only
 * when the options ask for them.
 */
#include "playtest/playtest.h"

#include <thread>

#include "app/game.h"
#include "engine/base/diagnostics.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/scene/scene_loader.h"
#include "playtest/picked_hero.h"
#include "playtest/stats.h"
#include "playtest/trace.h"
#include "shell/scene_entry.h"
#include "support/baked_data.h"
#include "support/temporary_folder.h"

namespace {

// No screen takes a player this long, the idle minute included.
constexpr double STUCK_AFTER = 600;
constexpr int HEROES = 10;

class Playtest : public Object {
 public:
  explicit Playtest(const PlaytestOptions& options)
      : _options(options),
        _engine({.resourceFolder = BakedDataFolder(),
                 .playerDataFolder = _dataFolder.Path(),
                 .systemLanguage = options.korean ? "Korean" : "English",
                 .seed = options.seed,
                 // As in the game, so that a repeated run shows that the reading thread changes nothing.
                 .loadInBackground = true}) {
    if (!options.trace.empty()) _trace.emplace(options.trace);
    if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
    Diagnostics::faulted.Add(this, [this](std::string_view fault) { Fail(std::string(fault)); });
    Scenes::cameIn.Add(this, &Playtest::OnSceneCameIn);
  }

  std::optional<std::string> Run() {
    // Joins before the first scene is loaded, so that the player hears of its components as they
    // start.
    _player = Player::Join(_options.player, _options.seed);
    if (_options.scene) {
      StartHeroScene(*_options.scene);
    } else {
      Scenes::Load(Game::FIRST_SCENE);
    }
    if (_options.draw || !_options.shots.empty()) {
      _window.emplace(WindowOptions{.offscreen = true,
                                    .redrawing = _options.whole ? Redrawing::EVERYTHING : Redrawing::CHANGES,
                                    .countsFilledPixels = true});
    }
    while (!_isOver && !_failure && !(_options.seconds && Time::HasReached(Time::Now(), *_options.seconds))) {
      // The real game plays on while a scene is read. Here play stands still, so that runs repeat.
      while (SceneLoader::IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      PlayFrame();
      WatchForProgress();
      if (!_options.shots.empty() && (_failure || Time::HasReached(Time::Now(), _nextShot))) TakeShot();
    }
    if (!_options.stats.empty()) _stats.Write(_options.stats);
    return _failure;
  }

 private:
  void PlayFrame() {
    const int scenesBefore = _scenes;
    _stats.BeginFrame();
    _engine.Step();
    _stats.EndUpdate();
    // EndDrawing reads the clock, so it comes after the wait, and before the memory is sampled,
    // whose cost would otherwise count as drawing.
    if (_options.draw) {
      _window->Draw();
      _window->WaitUntilDrawn();
      _stats.EndDrawing(Scenes::CurrentName(), _window->DrawCalls(), _window->Overdraw());
      _stats.SampleMemory(Scenes::CurrentName());
    }
    _stats.EndFrame(_scenes != scenesBefore);
    if (_trace) _trace->Update();
  }

  void OnSceneCameIn(const std::string& scene) {
    ++_scenes;
    _lastProgress = Time::Unscaled();
    if (_options.scene) {
      _isOver = _scenes > 1;
    } else if (EnumFromName<EheroType>(scene)) {
      ++_heroesThisTour;
    } else if (scene == MAIN_SCENE && _heroesThisTour > 0) {
      // Takes the count and sets it back to 0 in one step, so that the next tour counts afresh.
      // With two tours asked for, the first return makes _tours 1 and play goes on; the second
      // makes it 2 and ends the run.
      if (std::exchange(_heroesThisTour, 0) != HEROES) Fail("the tour came back without meeting all ten heroes");
      _stats.EndTour();
      _isOver = ++_tours == _options.tours;
    }
  }

  void WatchForProgress() {
    // The exchange hands back the screen of the frame before, so a change of screen, even to none,
    // starts the wait again.
    if (_player->Screen() != std::exchange(_screen, _player->Screen())) _lastProgress = Time::Unscaled();
    if (Time::Unscaled() - _lastProgress > STUCK_AFTER) {
      Fail(fmt::format("play is stuck in {}", _screen ? _screen->Path() : "a screen that has no bot"));
    }
  }

  void TakeShot() {
    _window->Draw();
    // Padded with zeros so that the files sort by time: 12.5 s gives 0012.50.png.
    _window->SavePng(_options.shots / fmt::format("{:07.2f}.png", Time::Now()));
    // Steps from the time this picture was due and not from now, so lateness does not add up: at 2
    // s apart, they fall due at 0, 2 and 4.
    _nextShot += _options.shotEvery;
  }

  void Fail(const std::string& reason) {
    if (!_failure) _failure = fmt::format("{} at {:.2f} s: {}", Scenes::CurrentName(), Time::Now(), reason);
  }

  const PlaytestOptions& _options;
  std::optional<std::string> _failure;
  // Declared before the engine, which takes its path while being built, and therefore destroyed
  // after it.
  TemporaryFolder _dataFolder;
  Engine _engine;
  Game _game;
  std::optional<Trace> _trace;
  std::optional<Window> _window;
  Stats _stats;
  Ref<Player> _player;
  Ref<Component> _screen;
  double _lastProgress = 0;
  double _nextShot = 0;
  int _scenes = 0;
  int _heroesThisTour = 0;
  int _tours = 0;
  bool _isOver = false;
};

}  // namespace

std::optional<std::string> RunPlaytest(const PlaytestOptions& options) { return Playtest(options).Run(); }
