/*
 * Sets up the command line, then plays the game through a `Driver` that takes its commands from
 * standard input and answers on standard output.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "platform/launch_options.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace {

constexpr const char* kCommandsHelp =
    R"(One command a line on standard input, one line of JSON in answer. Coordinates are the picture's
pixels, from the top left.
  wait SECONDS         runs frames, 60 to the second
  tap X Y              press, a frame, release, a frame
  press X Y [FINGER], move X Y [FINGER], release [FINGER], wheel AXIS, back, focus 0|1
                       one frame each
  state                the game's state, the errors so far, the sounds since the last time
  find CLASS           the active nodes with that component, and where a tap reaches each
  texts                the visible labels
  shot FILE            writes a PNG
  quit                 quits as closing the window does; so does the end of input)";

}  // namespace

int main(int argc, char** argv) {
  // The clock starts at the real time, not at the driver's fixed day, and from then on moves only
  // with the frames.
  playtest::DriverOptions options{.startTime = std::chrono::system_clock::now()};
  CLI::App program("Plays Trinket Trail without a window, on a virtual clock.", "playtest");
  program.footer(kCommandsHelp);
  program.add_flag("--touch", options.touch, "Be a phone: no mouse");
  program.add_option("--seed", options.seed, "Of everything left to chance");
  // A reader that goes away must not keep the game from saving.
  std::signal(SIGPIPE, SIG_IGN);
  // CLI11 writes the parsed values into `options` through references, so the driver is built
  // inside the callback and not before. It is destroyed when the callback ends, also by an
  // exception.
  return platform::RunProgram(program, options.launch, argc, argv, [&] {
    playtest::Driver driver(options);
    playtest::RunCommands(driver, std::cin, std::cout);
  });
}
