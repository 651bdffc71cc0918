/*
 * Keeps a profile's identity, its list of tables and its two strategies in step. A profile read
 * from text is completed in two calls: `ResolveTypes` links the stored type names to known types,
 * then `OnDeserialized` checks the GUID and picks the strategies from those types. A profile built
 * from a `ProfileModel` gets the defaults at once. Until a strategy is set its pointer is null, so
 * `GetFilePath` and the strategy accessors must wait for that.
 */
#include "core/tables/profile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <stdexcept>

namespace core {
namespace {

constexpr std::string_view kGuidForm = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";

std::string NewGuid() {
  std::random_device chance;
  std::string guid(kGuidForm);
  // The four dashes stay, and the other 32 places each get a random hex digit, so the result
  // passes the check in `OnDeserialized`.
  for (char& place : guid)
    if (place != '-') place = "0123456789abcdef"[chance() % 16];
  return guid;
}

}  // namespace

ProfileModel::ProfileModel(std::string name, const std::optional<std::string>& guid)
    : Name(std::move(name)), GuidString(guid ? *guid : NewGuid()) {
  OnDeserialized();
}

void ProfileModel::OnDeserialized() {
  // `given` is an unsigned char because `isxdigit` is undefined for the negative values a plain
  // char can hold.
  const auto fits = [](unsigned char given, char form) {
    return form == '-' ? given == '-' : std::isxdigit(given) != 0;
  };
  // `equal` also fails when the lengths differ, so an empty string or a GUID in braces throws.
  if (!std::ranges::equal(GuidString, kGuidForm, fits))
    throw std::invalid_argument(fmt::format("Profile {}: \"{}\" is not a GUID", Name.Value(), GuidString));
  // Profiles are compared by this string, so the same GUID in two letter cases must end up as one
  // text.
  for (char& digit : GuidString) digit = static_cast<char>(std::tolower(digit));
}

const RowType& ContainerSerializeModel::Row() const {
  const KnownTypePtr& type = SerializableType.Type();
  // A reference can resolve to a strategy, which has no row; it is refused like an unresolved one.
  if (type && type->row) return *type->row;
  throw std::invalid_argument(fmt::format("The table {} cannot be read: no such row type is registered",
                                          SerializableType.TypeFullName()));
}

ProfileSerializeModel::ProfileSerializeModel(const core::ProfileModel& model, const KnownTypes& types)
    : ProfileModel(model.Name.Value(), model.GuidString) {
  SetReadWriteStrategy(types.DefaultReadWriteStrategy(), types);
  SetSerializationStrategy(types.DefaultSerializationStrategy(), types);
}

void ProfileSerializeModel::ResolveTypes(const KnownTypes& types) {
  _readWriteStrategyType.Resolve(types);
  _serializationStrategyType.Resolve(types);
  // A table whose type stays unknown remains in the list; it throws only when its `Row` is asked
  // for.
  for (ContainerSerializeModel& table : _tables) table.SerializableType.Resolve(types);
}

void ProfileSerializeModel::OnDeserialized(const KnownTypes& types) {
  ProfileModel.OnDeserialized();
  SetReadWriteStrategy(_readWriteStrategyType.Type(), types);
  SetSerializationStrategy(_serializationStrategyType.Type(), types);
}

void ProfileSerializeModel::SetReadWriteStrategy(const KnownTypePtr& type, const KnownTypes& types) {
  const bool fits = type && type->readWriteStrategy;
  _readWriteStrategy = (fits ? type : types.DefaultReadWriteStrategy())->readWriteStrategy;
  // `type` may refer to the pointer inside `_readWriteStrategyType`, as in `OnDeserialized`; the
  // constructor takes its own copy before the assignment replaces that pointer.
  if (fits) _readWriteStrategyType = SerializableType(type);
}

void ProfileSerializeModel::SetSerializationStrategy(const KnownTypePtr& type, const KnownTypes& types) {
  const bool fits = type && type->serializationStrategy;
  _serializationStrategy = (fits ? type : types.DefaultSerializationStrategy())->serializationStrategy;
  if (fits) _serializationStrategyType = SerializableType(type);
}

std::string ProfileSerializeModel::GetFilePath(const std::string& fileName) const {
  if (!SavePathModel.IsValid())
    throw std::invalid_argument(fmt::format("Profile {} save path is not valid.", ProfileModel.Name.Value()));
  // Path "Tables" and file "ItemConfig" give "Tables/ItemConfig", to which the strategy's
  // extension is added as it is.
  return SavePathModel.GetFilePathWithoutExtension(fileName) + _serializationStrategy->GetFileExtension();
}

ContainerSerializeModel* ProfileSerializeModel::TryGetContainerSerializeModel(const SerializableType& type) {
  // Two references that name no type are equal, so an unresolved `type` finds the first unresolved
  // table.
  const auto found = std::ranges::find(_tables, type, &ContainerSerializeModel::SerializableType);
  return found == _tables.end() ? nullptr : &*found;
}

ContainerSerializeModel& ProfileSerializeModel::GetOrCreateContainerSerializeModel(
    const SerializableType& type) {
  ContainerSerializeModel* listed = TryGetContainerSerializeModel(type);
  return listed ? *listed : _tables.emplace_back(type);
}

void ProfileSerializeModel::CleanRedundantOrAddNewContainerModel(
    std::span<const SerializableType> findTypes) {
  // Tables that stay keep their order and their `IsLoad`: a list of A and B with `findTypes` B and
  // C shrinks to B, then grows to B, C.
  std::erase_if(_tables, [&](const ContainerSerializeModel& table) {
    return std::ranges::count(findTypes, table.SerializableType) == 0;
  });
  // A type given twice is appended once, since the second call finds the entry made by the first.
  for (const SerializableType& type : findTypes) GetOrCreateContainerSerializeModel(type);
}

}  // namespace core
