#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/tables/row_types.h"
#include "runtime/task.h"

namespace engine {
class ContentStore;
}

// How a profile fetches its table texts, and how it turns them into tables.
namespace core {

class IReadStrategy {
 public:
  virtual ~IReadStrategy() = default;
  /// None when there is no such text.
  virtual std::optional<std::string> Read(const std::string& path) = 0;
};

class IAsyncReadStrategy {
 public:
  virtual ~IAsyncReadStrategy() = default;
  virtual runtime::Task<std::optional<std::string>> ReadAsync(std::string path) = 0;
};

class IReadWriteStrategy : public IReadStrategy, public IAsyncReadStrategy {
 public:
  virtual void Write(const std::string& content, const std::string& path) = 0;
};

/// Reads the game's resources: the path ".../Resources/Tables/X.json" is the resource "Tables/X".
class ResourcesReadWriteStrategy final : public IReadWriteStrategy {
 public:
  explicit ResourcesReadWriteStrategy(engine::ContentStore& content) : _content(content) {}

  std::optional<std::string> Read(const std::string& path) override;
  runtime::Task<std::optional<std::string>> ReadAsync(std::string path) override;
  /// Does nothing: the resources are read-only.
  void Write(const std::string& /*content*/, const std::string& /*path*/) override {}

  /// These two throw for a path without "Resources/".
  static std::string GetReadResourcePath(std::string_view path);
  static void PathValidate(std::string_view path);
  static std::string RemoveFileNameWithExtension(std::string_view path);

 private:
  engine::ContentStore& _content;
};

/// A table text on its way to a table.
struct SerializedSheetDataContainer {
  std::optional<std::string> Content;
  RowType SheetDataType;
};

class ISerializationStrategy {
 public:
  using Source = std::function<SerializedSheetDataContainer()>;

  virtual ~ISerializationStrategy() = default;
  virtual SerializedSheetDataContainer SerializeObject(const Table& table, const RowType& rowType) const = 0;
  /// An absent or unreadable text is logged and gives no table.
  virtual TableReading DeserializeObject(const SerializedSheetDataContainer& serialized) const = 0;
  virtual std::string GetFileExtension() const = 0;
  /// An empty table that reads `source` on its first access.
  virtual std::shared_ptr<Table> DeserializeObjectLazy(const RowType& rowType, Source source) const = 0;
};

class JsonSerializationStrategy final : public ISerializationStrategy {
 public:
  SerializedSheetDataContainer SerializeObject(const Table& table, const RowType& rowType) const override {
    return {table.Text(), rowType};
  }
  TableReading DeserializeObject(const SerializedSheetDataContainer& serialized) const override;
  std::string GetFileExtension() const override { return ".json"; }
  std::shared_ptr<Table> DeserializeObjectLazy(const RowType& rowType, Source source) const override;

  /// An empty table.
  static std::shared_ptr<Table> CreateSheetDataContainer(const RowType& rowType) {
    return rowType.makeTable();
  }
};

}  // namespace core
