/*
 * Sends each line first to a console logger and then to the listeners. The level set on the logger
 * filters only what is printed, as the listeners are called separately. Both live in one object
 * for the whole process.
 */
#include "runtime/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "runtime/observer_list.h"

namespace runtime {
namespace {

struct Line {
  LogLevel level;
  std::string_view text;
};

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  if (level == LogLevel::Error) return spdlog::level::err;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::debug;
}

struct Console {
  Console() {
    logger.set_pattern("%H:%M:%S.%e %^%l%$: %v");
    logger.set_level(spdlog::level::warn);
  }

  // The sink is spdlog's single-threaded kind, which takes no lock, so lines must not be written
  // from several threads at once.
  spdlog::logger logger{"console", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  ObserverList listeners;
};

Console& ProcessConsole() {
  // Built on first use, so logging already works while other static objects are being constructed.
  static Console console;
  return console;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  ProcessConsole().logger.log(ToSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
  const Line written{level, line};
  ProcessConsole().listeners.Emit(&written);
}

void SetConsoleLevel(LogLevel level) { ProcessConsole().logger.set_level(ToSpdlog(level)); }

Subscription ListenToLog(std::function<void(LogLevel, std::string_view)> listener) {
  return ProcessConsole().listeners.Add([listener = std::move(listener)](const void* value) {
    // The cast relies on WriteLog emitting a Line. Its text is a view of the caller's string, so a
    // listener that keeps it must copy it.
    const auto& line = *static_cast<const Line*>(value);
    listener(line.level, line.text);
  });
}

}  // namespace runtime
