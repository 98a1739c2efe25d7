/*
 * Reads the command line, then starts the engine, the game, its first scene and the window, in
 * that order, and runs them. Errors thrown on the way end up in main, which prints them to stderr
 * and returns a failure code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <random>

#include "app/game.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/desktop.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"

namespace {

// Also names the installed data folder and the default folder for the player's data, so a new
// value would leave earlier saves behind.
constexpr const char* PROGRAM = "ten-heroes";
constexpr const char* TITLE = "Ten Heroes";

struct Arguments {
  bool fullscreen = false;
  Painting painting = Painting::CHOSEN;
  std::string dataFolder, settingsFile;
};

// Beside the program: where it is installed, or else in the build tree.
std::filesystem::path FindBakedGame() {
  // If the program's folder is /usr/bin, base is /usr, and the search tries /usr/share/ten-heroes
  // and then /usr/data.
  const std::filesystem::path base = Desktop::ProgramFolder().parent_path();
  const std::filesystem::path installed = base / "share" / PROGRAM, built = base / "data";
  for (const std::filesystem::path& folder : {installed, built}) {
    // A folder counts only if it holds the index, so an empty one is passed over.
    if (std::filesystem::exists(folder / "index.json")) return folder;
  }
  throw EngineError(fmt::format("the game's data is neither in {} nor in {}", installed.string(), built.string()));
}

void Play(const Arguments& arguments) {
  // Declared first and so destroyed last: the window and the game go before the engine they use.
  Engine engine({
      .resourceFolder = FindBakedGame(),
      .playerDataFolder =
          arguments.dataFolder.empty() ? Desktop::DataFolder(PROGRAM) : std::filesystem::absolute(arguments.dataFolder),
      .systemLanguage = Desktop::SystemLanguage(),
      .openUrl = Desktop::OpenUrl,
      .seed = std::random_device()(),
      .loadInBackground = true,
  });
  // Loading settings reads the engine's resources, so the engine must exist by now. A wrong
  // setting throws here, before a window opens.
  const Game game(LoadSettings(arguments.settingsFile));
  Scenes::Load(Game::FIRST_SCENE);
  Window window({.title = TITLE, .fullscreen = arguments.fullscreen, .painting = arguments.painting});
  Run(engine, window);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Arguments arguments;
    CLI::App command("Ten Heroes: a touch game for children aged two to six.", PROGRAM);
    command.add_flag("--fullscreen", arguments.fullscreen, "Fill the display");
    std::string renderer = "auto";
    command.add_option("--renderer", renderer, "Draw with OpenGL ES, in software, or as suits the machine")
        ->check(CLI::IsMember({"auto", "gl", "software"}))
        ->type_name("RENDERER");
    command.add_option("--data-dir", arguments.dataFolder, "Keep preferences and downloads here")->type_name("FOLDER");
    command.add_option("--settings", arguments.settingsFile, "Override the game's settings from a YAML file")
        ->type_name("FILE");
    command.add_flag_callback(
        "--verbose", [] { Log::SetConsoleLevel(Log::Level::Info); }, "Show the developer's log");
    command.set_version_flag("--version", fmt::format("{} {}", TITLE, TEN_HEROES_VERSION));
    // Returns from main by itself after --help, --version or a wrong argument, so nothing below
    // runs then.
    CLI11_PARSE(command, argc, argv);
    // The option's check lets three words through, so whatever is neither "gl" nor "software" is
    // "auto".
    arguments.painting = renderer == "gl"         ? Painting::DRIVER
                         : renderer == "software" ? Painting::PROCESSOR
                                                  : Painting::CHOSEN;
    Play(arguments);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", PROGRAM, error.what());
    return EXIT_FAILURE;
  }
}
