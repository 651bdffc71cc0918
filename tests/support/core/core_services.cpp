/*
 * Installs the core services on a rig, binds tables from JSON text, and edits the saved document
 * in the rig's preferences. That document is one JSON object under a single key, and its
 * "Containers" array has an element with "UniqKey" and "Data" for each container. Reading and
 * writing both parse it afresh, so neither works on a stale copy.
 */
#include "support/core/core_services.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "build_paths.h"
#include "core/components.h"
#include "core/network/net_checker.h"
#include "core/network/server_time.h"
#include "core/settings/local_toggle_settings.h"
#include "core/timers/timer_service.h"
#include "core/user_data/user_data_installer.h"

namespace support {

using namespace core;

namespace {

constexpr const char* kSaveKey = "UserData";

// With nothing stored yet this is an empty object, so callers can index it without a special case.
runtime::Json StoredDocument(EngineRig& rig) {
  return runtime::Json::parse(rig.Get<engine::IPreferences>().GetString(kSaveKey).value_or("{}"));
}

}  // namespace

void InstallCoreServices(EngineRig& rig, ConverterRules rules) {
  runtime::Container& project = rig.Project();
  core::RegisterComponents(rig.Engine().Components());
  // Rigs with asset services already have the loggers, so they are installed only where none can
  // be resolved.
  if (!project.TryResolve<ILoggerFactoryDecorator>()) project.Install<LoggerInstaller>();
  project.Install<TimerServicesInstaller>();
  project.Install<UserDataInstaller>(std::move(rules));
  project.Install<MessageInstaller>();
  project.Install<LocalSettingsInstaller>();
  project.Install<ServerTimeInstaller>();
  project.Install<NetworkServicesInstaller>();
}

void InstallTableText(EngineRig& rig, const RowType& rowType, const std::string& text) {
  const std::shared_ptr<Table> table = rowType.makeTable();
  // Rows are read before the table is bound, so nobody can resolve it half filled.
  table->ReadText(runtime::JsonDocument(text, std::string(rowType.id.Name())).Root());
  rowType.bind(rig.Project(), table);
}

std::string ShippedTableText(const RowType& rowType) {
  std::ostringstream text;
  // Copies the file whole; one that cannot be opened leaves the result empty.
  text << std::ifstream(fmt::format("{}/resources/Tables/{}.json", kBuiltContentDir, rowType.id.Name()))
              .rdbuf();
  return text.str();
}

void StoreSavedData(EngineRig& rig, const std::string& uniqKey, const std::string& data) {
  runtime::Json document = StoredDocument(rig);
  // In a new document this indexing creates a null member. Its range is empty, so the search finds
  // nothing, and push_back turns it into an array.
  runtime::Json& containers = document["Containers"];
  const runtime::Json element{{"UniqKey", uniqKey}, {"Data", runtime::Json::parse(data)}};
  const auto earlier = std::find_if(containers.begin(), containers.end(),
                                    [&](auto& other) { return other["UniqKey"] == uniqKey; });
  // An element with the same key is replaced in its place, which keeps one element per key when a
  // test stores twice.
  if (earlier == containers.end())
    containers.push_back(element);
  else
    *earlier = element;
  rig.Get<engine::IPreferences>().SetString(kSaveKey, document.dump());
}

std::string StoredSavedData(EngineRig& rig, const std::string& uniqKey) {
  runtime::Json document = StoredDocument(rig);
  for (runtime::Json& element : document["Containers"])
    if (element["UniqKey"] == uniqKey) return element["Data"].dump();
  return "";
}

}  // namespace support
