#pragma once

#include <string_view>
#include <vector>

namespace bench {

/// On the machine's steady clock, which all processes share.
double NowMs();
double Median(std::vector<double> samples);

/// This process's memory: as it is, and the most it has been.
double ResidentMb();
double PeakResidentMb();

/// Hands a figure to the program that started this one, as a line of the standard output.
void Report(std::string_view name, double value);

}  // namespace bench
