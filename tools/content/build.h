#pragma once

#include <filesystem>

namespace content {

struct BuildOptions {
  std::filesystem::path sources;
  /// Belongs to the build: whatever else lies in it is removed.
  std::filesystem::path output;
  std::filesystem::path cache;
  std::filesystem::path artSet;
  std::filesystem::path typeface;
  /// Where the tool's own libraries lie, whose bytes stand for the steps' code. Empty: the code
  /// is taken not to change.
  std::filesystem::path libraries;
};

struct BuildReport {
  int steps = 0;
  int stepsRun = 0;
  int filesWritten = 0;
};

/// Brings the output up to date. A fault in the sources throws and leaves the output as it was.
BuildReport BuildContent(const BuildOptions& options);

}  // namespace content
