/*
 * Lists the types that a profile file may name and links stored names to them. `KnownTypes` is
 * filled once, in its constructor, and a `SerializableType` looks its class name up there when it
 * is resolved.
 */
#include "core/tables/serializable_type.h"

#include <algorithm>

namespace core {
namespace {

constexpr std::string_view kModuleName = "Game";

}  // namespace

KnownTypes::KnownTypes(engine::ContentStore& content, const RowTypes& rows) {
  const auto add = [this](KnownType type) { _types.push_back(std::make_shared<KnownType>(std::move(type))); };
  // The two strategies must be added first and in this order, since the default accessors read
  // entries 0 and 1.
  add({.id = runtime::TypeId::Of<ResourcesReadWriteStrategy>(),
       .readWriteStrategy = std::make_shared<ResourcesReadWriteStrategy>(content)});
  add({.id = runtime::TypeId::Of<JsonSerializationStrategy>(),
       .serializationStrategy = std::make_shared<JsonSerializationStrategy>()});
  for (const RowType& row : rows.types) add({.id = row.id, .row = row});
}

KnownTypePtr KnownTypes::Find(std::string_view name) const {
  const auto found =
      std::ranges::find(_types, name, [](const KnownTypePtr& type) { return type->id.Name(); });
  return found == _types.end() ? nullptr : *found;
}

// `type` must not be null. It is moved from last, after its name is read, because `_type` is the
// last member declared.
SerializableType::SerializableType(KnownTypePtr type)
    : _typeFullName(type->id.Name()), _assembly(kModuleName), _type(std::move(type)) {}

void SerializableType::Resolve(const KnownTypes& types) {
  if (!_type && _assembly == kModuleName) _type = types.Find(_typeFullName);
}

}  // namespace core
