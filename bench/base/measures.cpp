/*
 * Gives the benchmark programs a shared clock, a median, memory figures parsed from Linux's /proc
 * and a one-line output format.
 */
#include "base/measures.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

// The kernel counts these fields in kB, so 204800 becomes 200.
double StatusMb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  throw std::runtime_error(fmt::format("/proc/self/status has no {}", field));
}

}  // namespace

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double Median(std::vector<double> samples) {
  std::ranges::sort(samples);
  // An even count gives the upper middle value, index 2 of four; an empty list makes at() throw.
  return samples.at(samples.size() / 2);
}

double ResidentMb() { return StatusMb("VmRSS:"); }
double PeakResidentMb() { return StatusMb("VmHWM:"); }

void Report(std::string_view name, double value) { fmt::print("{} {}\n", name, value); }

}  // namespace bench
