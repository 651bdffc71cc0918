#pragma once

#include <memory>
#include <string>

#include "core/messages/message_broker.h"
#include "core/tables/row_types.h"
#include "core/user_data/converter_rules.h"
#include "core/user_data/save_trigger.h"
#include "support/engine/engine_rig.h"

// The real core services on any rig. Install them before `Engine().Start()`, and again after `Restart()`.
namespace support {

void InstallCoreServices(EngineRig& rig, core::ConverterRules rules);

/// The components, loggers, timers, broker, local settings, server clock and probe (without hosts), and
/// the saved document with the containers `Saved`, which is read from the rig's preferences now.
template <class... Saved>
void InstallCore(EngineRig& rig) {
  InstallCoreServices(rig, core::ConverterRules::For<Saved...>());
}

void InstallTableText(EngineRig& rig, const core::RowType& rowType, const std::string& text);
std::string ShippedTableText(const core::RowType& rowType);

/// Binds a table from its rows by key: R"({"apple": {"ID": "apple"}})".
template <class Row>
void InstallTable(EngineRig& rig, const std::string& rows) {
  InstallTableText(rig, core::RowType::Of<Row>(), "{\"sheetData\":" + rows + "}");
}

/// Binds the game's own tables of these row types.
template <class... Rows>
void InstallShippedTables(EngineRig& rig) {
  for (const core::RowType& rowType : core::RowTypes::Of<Rows...>().types)
    InstallTableText(rig, rowType, ShippedTableText(rowType));
}

/// Puts a container into the stored document, as an earlier run would have; `data` is its model's JSON.
void StoreSavedData(EngineRig& rig, const std::string& uniqKey, const std::string& data);
/// The compact JSON of a container's model as it is stored now; empty when it is not.
std::string StoredSavedData(EngineRig& rig, const std::string& uniqKey);

}  // namespace support
