/*
 * Keeps events in a local file, one JSON object to a line. The public calls all go through
 * Record(), which builds the line and stops standard exceptions from reaching the game, while
 * Append() does the file work and reports failure by throwing.
 */
#include "game/analytics/analytics_journal.h"

#include <exception>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "runtime/json.h"
#include "runtime/log.h"

namespace game::analytics {
namespace {

namespace fs = std::filesystem;

/// As a full disk or a power cut leaves it.
bool EndsInMidLine(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  char last = '\n';
  // In a missing or empty file the seek or read fails and leaves the newline in place, so the
  // answer is false.
  stream.seekg(-1, std::ios::end).get(last);
  return last != '\n';
}

}  // namespace

AnalyticsJournal::AnalyticsJournal(const engine::AppSettings& settings)
    : _file(settings.dataDir / "analytics.jsonl"), _olderFile(settings.dataDir / "analytics.1.jsonl") {}

void AnalyticsJournal::GameStart() { Record("GameStart", std::nullopt); }

void AnalyticsJournal::MissionStarted(const MissionEventArgs& mission) { Record("MissionStarted", mission); }

void AnalyticsJournal::MissionCompleted(const MissionEventArgs& mission) {
  Record("MissionCompleted", mission);
}

void AnalyticsJournal::Record(std::string_view event, const std::optional<MissionEventArgs>& mission) {
  try {
    runtime::JsonWriter member;
    member.BeginObject();
    member("Event", std::string(event));
    if (mission) member("Parameters", *mission);
    member.EndObject();
    Append(member.Text() + '\n');
  } catch (const std::exception& error) {
    if (!std::exchange(_hasWarned, true))
      runtime::LogWarning("Analytics events are being dropped: {}", error.what());
  }
}

void AnalyticsJournal::Append(std::string line) const {
  // Runs before the check for a broken line, so a fresh file does not begin with a blank one. At
  // 262,100 bytes, a line of 44 reaches the limit and moves the file aside.
  if (fs::exists(_file) && fs::file_size(_file) + line.size() >= kMaxFileBytes) fs::rename(_file, _olderFile);
  if (EndsInMidLine(_file)) line.insert(0, "\n");
  std::ofstream stream(_file, std::ios::binary | std::ios::app);
  // Flushing here brings out a full disk as an error, which the stream's destructor would swallow.
  if (!(stream << line).flush()) throw std::runtime_error(_file.string() + " cannot be written");
}

}  // namespace game::analytics
