#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

#include "runtime/subscription.h"

namespace runtime {

/// The console: the process's standard error stream.
enum class LogLevel { Debug, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);
/// The lowest level that is printed; `Warning` at first.
void SetConsoleLevel(LogLevel level);
/// Hears every line, printed or not.
Subscription ListenToLog(std::function<void(LogLevel, std::string_view)> listener);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `action`; an error that leaves it is logged and goes no further.
void LogFailures(auto&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    WriteLog(LogLevel::Error, error.what());
  }
}

}  // namespace runtime
