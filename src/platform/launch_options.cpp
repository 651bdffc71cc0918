/*
 * Turns a command line into `LaunchOptions`, and those into `AppSettings`. `RunProgram` registers
 * the options, parses them, runs `body` and maps each outcome to an exit status, with 2 kept for
 * bad usage. `ResolveSettings` needs options that are already parsed; when it is called from
 * `body`, what it throws also ends as one line on the standard error stream.
 */
#include "platform/launch_options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "engine/files.h"
#include "platform/data_folder.h"
#include "runtime/json.h"
#include "runtime/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace runtime;

constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
  glm::ivec2 size(0);
  char trailing = 0;
  // Exactly 2 conversions must succeed: "540x" gives 1, and "540x960p" gives 3 because `%c`
  // catches what follows. The clamp changes any side out of range, so 50x960 becomes 100x960,
  // differs and is refused.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &trailing) != 2 ||
      size != glm::clamp(size, kSmallestSide, kLargestSide))
    throw CLI::ValidationError(
        "--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));
  return size;
}

// Starts from the running program's own path, so the working directory does not matter.
fs::path BuiltContentDir() {
  return (fs::read_symlink("/proc/self/exe").parent_path() / TRINKET_CONTENT_FROM_PROGRAM).lexically_normal();
}

void ReadSettingsFile(const fs::path& file, AppSettings& settings) {
  try {
    const JsonDocument document(ReadWholeFile(file), file.string());
    if (!document.Root().IsObject()) document.Root().Fail("expected an object");
    document.Root().Read(settings);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("The settings file cannot be used ({}).", error.what()));
  }
}

// The callbacks keep references into `options`, which must therefore outlive the parse. An option
// that is not given leaves its field as it was.
void AddOptions(CLI::App& program, LaunchOptions& options) {
  const auto addPath = [&](const char* name, fs::path& path, const char* kind, const char* help) {
    program.add_option_function<std::string>(
               name, [&path](const std::string& text) { path = text; }, help)
        ->type_name(kind);
  };
  program.set_version_flag("--version", program.get_name() + " " TRINKET_VERSION);
  addPath("--data-dir", options.dataDir, "DIR", "The player's folder, which holds the save");
  addPath("--content-dir", options.contentDir, "DIR", "The built content");
  addPath("--settings", options.settingsFile, "FILE", "JSON with the hosts and the feedback address");
  program
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = ParseSize(text); },
          "Of the picture, as in 540x960")
      ->type_name("WxH");
  program.add_flag("--verbose", options.verbose, "Log everything, not only warnings and errors");
}

}  // namespace

int RunProgram(CLI::App& program, LaunchOptions& options, int argc, const char* const* argv,
               const std::function<void()>& body) {
  AddOptions(program, options);
  try {
    program.parse(argc, argv);
    if (options.verbose) SetConsoleLevel(LogLevel::Debug);
    body();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& done) {
    // Help and version arrive as exceptions derived from `ParseError`, so this handler must come
    // first, or asking for help would count as bad usage.
    return program.exit(done);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help).\n", program.get_name(), error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
    return EXIT_FAILURE;
  }
}

AppSettings ResolveSettings(const LaunchOptions& options) {
  AppSettings settings;
  if (!options.settingsFile.empty()) ReadSettingsFile(options.settingsFile, settings);
  // These three are set after the settings file is read, so nothing in it can override them.
  settings.version = TRINKET_VERSION;
  settings.dataDir = options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir;
  settings.contentDir = options.contentDir.empty() ? BuiltContentDir() : options.contentDir;
  std::error_code ignored;
  // With an error code, a folder that is missing or closed to us counts as "no catalog" and gets
  // the sentence below instead of a filesystem exception.
  if (!fs::is_regular_file(settings.contentDir / "catalog.json", ignored))
    throw std::runtime_error(
        fmt::format("The game's content is not in {}; build it, or name it with --content-dir.",
                    settings.contentDir.string()));
  return settings;
}

}  // namespace platform
