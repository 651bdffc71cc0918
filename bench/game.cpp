// One measured run of the game. bench_figures starts it; by hand it is the program to profile.

#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <string_view>

#include "runs/runs.h"

int main(int argc, char** argv) try {
  const std::string_view run = argc > 1 ? argv[1] : "";
  const char* recording = argc > 2 ? argv[2] : "/dev/null";
  if (run == "sprites")
    bench::RunSprites();
  else if (run == "launch")
    bench::RunLaunch(recording);
  else if (run == "minimised")
    bench::RunMinimised();
  else if (run == "episode")
    bench::RunEpisode(recording);
  else if (run == "crowd")
    bench::RunCrowd();
  else if (run == "trips")
    bench::RunRoundTrips();
  else
    throw std::runtime_error("usage: bench_game sprites|launch|minimised|episode|crowd|trips [RECORDING]");
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
