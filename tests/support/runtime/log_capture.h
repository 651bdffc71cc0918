#pragma once

#include <string>
#include <vector>

#include "runtime/log.h"

namespace support {

/// Keeps the console lines written during its life.
struct LogCapture {
  std::vector<std::string> debug;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

  runtime::Subscription listening =
      runtime::ListenToLog([this](runtime::LogLevel level, std::string_view line) {
        using enum runtime::LogLevel;
        (level == Error ? errors : level == Warning ? warnings : debug).emplace_back(line);
      });
};

}  // namespace support
