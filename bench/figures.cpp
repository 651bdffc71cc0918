// Runs the game and the floor in turns, each in a process of its own, and prints the figures with their
// goals.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "base/measures.h"
#include "build_paths.h"
#include "support/platform/child_process.h"
#include "support/platform/virtual_display.h"

namespace {

using namespace bench;

constexpr int kRounds = 5;

/// What the runs have reported, as "<run>.<figure>".
class Results {
 public:
  // Runs one program to its end and files each "name value" pair of its output under "run.name". A
  // non-zero exit throws with the child's error text, which ends the whole measurement.
  void Collect(const std::string& run, std::vector<std::string> command) {
    command.front() = fmt::format("{}/{}", kProgramsDir, command.front());
    // Taken before the process exists, so that figures ending in "_at" include the process's own
    // start. The child reports a reading of the same steady clock: a start of 1000 and a reported
    // 1450 are stored as 450.
    const double start = NowMs();
    support::ChildProcess process(std::move(command));
    while (!process.HasEnded()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (process.Wait() != 0) throw std::runtime_error(fmt::format("{} failed: {}", run, process.Errors()));

    // Parsing stops at the first pair whose second word is not a number, and drops what follows
    // it.
    std::istringstream lines(process.Output());
    std::string name;
    for (double value = 0; lines >> name >> value;)
      _samples[run + '.' + name].push_back(name.ends_with("_at") ? value - start : value);
  }

  // A name that no run has reported makes at() throw, so a figure renamed on one side only cannot
  // go unnoticed.
  double Typical(const std::string& name) const { return Median(_samples.at(name)); }
  // For counts that must hold in each round: a median of five would hide one or two bad rounds.
  double Worst(const std::string& name) const { return std::ranges::max(_samples.at(name)); }

 private:
  std::map<std::string, std::vector<double>> _samples;
};

Results Measure() {
  const support::TempFolder folder;
  const std::string recording = folder.Path() / "recording";
  Results results;
  for (int round = 1; round <= kRounds; ++round) {
    fmt::print(stderr, "Round {} of {}\n", round, kRounds);
    for (const std::string run : {"launch", "episode"}) {
      // The game has to run before its floor, because it writes the recording that the floor
      // draws. Both runs use the same path, so each floor must also finish before the next game
      // run overwrites the file.
      results.Collect(run, {"bench_game", run, recording});
      results.Collect(run + "_floor", {"bench_floor", recording});
    }
    for (const char* run : {"sprites", "crowd"}) results.Collect(run, {"bench_game", run});
  }
  fmt::print(stderr, "Minimised, and 200 round trips\n");
  // These run once, outside the rounds, so their median is the single sample.
  for (const char* run : {"minimised", "trips"}) results.Collect(run, {"bench_game", run});
  return results;
}

// A value equal to its goal passes, so a goal of 0 demands none at all. The comparison uses the
// unrounded value: a ratio of 1.104 prints as 1.10 and still misses a goal of 1.1.
void PrintRow(std::string_view figure, double value, double goal, std::string_view unit, int decimals,
              std::string_view detail = "") {
  fmt::print("{:<40}{:>8.{}f} {:<3}{:>7} {:<3} {:<7}{}\n", figure, value, decimals, unit, goal, unit,
             value <= goal ? "ok" : "MISSED", detail);
}

void PrintTable(const Results& results) {
  // Gives the medians of one figure from the game and from its floor, relying on the "_floor"
  // suffix that Measure adds to the run's name.
  const auto pair = [&](const std::string& run, const std::string& name) {
    return std::pair(results.Typical(run + '.' + name), results.Typical(run + "_floor." + name));
  };
  const auto [frame, floorFrame] = pair("episode", "frame_ms");
  const auto [launch, floorLaunch] = pair("launch", "first_frame_at");
  const auto [peak, floorPeak] = pair("episode", "peak_mb");
  const double first = results.Typical("trips.first_mb");
  const double last = results.Typical("trips.last_mb");

  fmt::print("\n{:<40}{:>12}{:>11}\n", "figure", "measured", "at most");
  // A ratio, so the machine's own speed largely cancels out: 6 ms against a floor of 5 ms gives
  // 1.20, a miss.
  PrintRow("panning frame, against the floor", frame / floorFrame, 1.1, "x", 2,
           fmt::format("{:.2f} ms, floor {:.2f} ms", frame, floorFrame));
  PrintRow("  own time in it", results.Typical("episode.own_ms"), 0.3, "ms", 3);
  PrintRow("  the same, nothing rasterised between", results.Typical("crowd.own_ms"), 0.3, "ms", 3);
  PrintRow("  own time with ten times the props", results.Typical("crowd.tenfold_ratio"), 12, "x", 1);
  PrintRow("  draw calls", results.Worst("episode.draw_calls"), 16, "", 0);
  PrintRow("  allocations", results.Worst("episode.panning_allocations"), 0, "", 0);
  PrintRow("allocations in an idle frame", results.Worst("episode.idle_allocations"), 0, "", 0);
  PrintRow("launch to the lobby, against the floor", launch / floorLaunch, 2, "x", 2,
           fmt::format("{:.0f} ms, floor {:.0f} ms", launch, floorLaunch));
  PrintRow("play button to a playable episode", results.Typical("episode.play_ms"), 500, "ms", 0);
  PrintRow("own time in the frame of a find", results.Typical("episode.find_ms"), 2, "ms", 2);
  PrintRow("peak memory, over the floor's", peak - floorPeak, 60, "MB", 0,
           fmt::format("{:.0f} MB, floor {:.0f} MB", peak, floorPeak));
  PrintRow("growth over 200 round trips", last - first, 2, "MB", 1,
           fmt::format("{:.1f} MB to {:.1f} MB", first, last));
  PrintRow("share of a core while minimised", results.Typical("minimised.core_percent"), 2, "%", 2);
  PrintRow("engine alone, 1,200 sprites panning", results.Typical("sprites.own_ms"), 0.3, "ms", 3);
  PrintRow("  allocations", results.Worst("sprites.allocations"), 0, "", 0);
}

}  // namespace

// The try block spans the whole function, so a failed child or a missing figure ends as a message
// on stderr and a failing exit code.
int main() try {
  // Declared at this level so that the display outlives all the runs. It is created only when the
  // environment names neither an X11 nor a Wayland display.
  std::optional<support::VirtualDisplay> display;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) display.emplace();
  // Has to be set before the first child starts. With vsync on, presenting would wait for the
  // screen's refresh, and the frame times would measure that wait.
  setenv("SDL_RENDER_VSYNC", "0", 1);

  double load = 0;
  // Read before Measure, whose own programs would raise the load.
  getloadavg(&load, 1);
  PrintTable(Measure());
  fmt::print("\n{}; {} cores, with a load of {:.1f} beforehand.\n", display ? "Under Xvfb" : "On the display",
             std::thread::hardware_concurrency(), load);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
