#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/strategies.h"

namespace core {

/// A type that the profile file can name: a row type or a strategy of one of the two kinds.
struct KnownType {
  runtime::TypeId id;
  std::optional<RowType> row;
  std::shared_ptr<IReadWriteStrategy> readWriteStrategy;
  std::shared_ptr<ISerializationStrategy> serializationStrategy;
};
using KnownTypePtr = std::shared_ptr<const KnownType>;

/// The game's row types and its two strategies. Each goes by its simple class name, in the module "Game".
class KnownTypes {
 public:
  KnownTypes(engine::ContentStore& content, const RowTypes& rows);

  /// Null for an unknown name.
  KnownTypePtr Find(std::string_view name) const;
  const KnownTypePtr& DefaultReadWriteStrategy() const { return _types[0]; }
  const KnownTypePtr& DefaultSerializationStrategy() const { return _types[1]; }

 private:
  std::vector<KnownTypePtr> _types;
};

/// A reference to a type, as the profile file holds it.
class SerializableType {
 public:
  SerializableType() = default;
  explicit SerializableType(KnownTypePtr type);

  void Resolve(const KnownTypes& types);
  /// Null before `Resolve`, and when the reference names no type.
  const KnownTypePtr& Type() const { return _type; }
  const std::string& TypeFullName() const { return _typeFullName; }

  void Describe(auto& member) {
    member("_typeFullName", _typeFullName);
    member("_assembly", _assembly);
  }

  /// By the resolved types; two that name none are equal.
  friend bool operator==(const SerializableType& a, const SerializableType& b) {
    return a._type && b._type ? a._type->id == b._type->id : a._type == b._type;
  }

 private:
  std::string _typeFullName;
  std::string _assembly;
  KnownTypePtr _type;
};

}  // namespace core
