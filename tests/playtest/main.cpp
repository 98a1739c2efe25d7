/*
 * Reads the command line into PlaytestOptions, plays once through RunPlaytest and gives the result
 * as an exit code: 0 for a run without failure, 1 for a failed one, with the reason on standard
 * error. Names are checked while parsing, so the conversions that follow work on accepted text.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/playtest.h"

int main(int argc, char** argv) {
  const std::map<std::string, PlayerKind> players{
      {"bot", PlayerKind::Bot}, {"monkey", PlayerKind::Monkey}, {"idle", PlayerKind::Idle}};
  PlaytestOptions options;
  std::string scene, player = "bot", language = "english";
  bool verbose = false;

  CLI::App command("Plays Ten Heroes without a window, as fast as it can.");
  // Exactly one of the two options must be given: neither and both are refused.
  CLI::App* what = command.add_option_group("what to play")->require_option(1);
  what->add_option("--scene", scene, "That hero's scene, until the next scene comes in")
      ->check([](const std::string& name) { return EnumFromName<EheroType>(name) ? "" : "no hero has that scene"; });
  what->add_option("--tour", options.tours, "Consent, the carousel and all ten heroes, so many times")
      ->check(CLI::PositiveNumber);
  command.add_option("--seconds", options.seconds, "Stop after so many seconds of game time, wherever play is")
      ->check(CLI::PositiveNumber);
  command.add_option("--player", player, "Who plays")->check(CLI::IsMember(players));
  command.add_option("--seed", options.seed, "The same seed gives the same run");
  command.add_option("--language", language)->check(CLI::IsMember({"korean", "english"}));
  command.add_option("--trace", options.trace, "Write what happens to this file, as JSON lines");
  command.add_option("--shots", options.shots, "Save pictures in this folder, named by game time");
  command.add_option("--shot-every", options.shotEvery, "Game seconds between pictures")->check(CLI::PositiveNumber);
  command.add_option("--stats", options.stats, "Write timings and memory to this file, as JSON");
  command.add_flag("--draw", options.draw, "Draw every frame and wait for it");
  command.add_flag("--whole", options.whole, "Draw every layer of every frame, not only what changed");
  command.add_flag("--verbose", verbose, "Show the developer's log");
  // Returns from main on a bad argument or a request for help, with the exit code CLI11 gives, so
  // nothing below runs on half-read options.
  CLI11_PARSE(command, argc, argv);

  options.scene = EnumFromName<EheroType>(scene);
  // Finds its key: the default is in the map, and any other name has passed IsMember.
  options.player = players.at(player);
  options.korean = language == "korean";
  if (verbose) Log::SetConsoleLevel(Log::Level::Info);

  std::optional<std::string> failure;
  // An exception ends in the same message and exit code as a returned failure.
  try {
    failure = RunPlaytest(options);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (failure) std::cerr << "playtest failed: " << *failure << '\n';
  return failure ? 1 : 0;
}
