#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/tables/serializable_type.h"
#include "runtime/reactive_property.h"

namespace core {

/// A profile's name and identity.
struct ProfileModel {
  ProfileModel() = default;
  /// Without `guid` it gets a random one.
  explicit ProfileModel(std::string name, const std::optional<std::string>& guid = std::nullopt);

  /// Brings `GuidString` into lower case. Throws when it is no GUID.
  void OnDeserialized();

  void Describe(auto& member) {
    member("Name", Name);
    member("GuidString", GuidString);
  }
  friend bool operator==(const ProfileModel& a, const ProfileModel& b) {
    return a.GuidString == b.GuidString;
  }

  runtime::ReactiveProperty<std::string> Name;
  std::string GuidString;
};

/// The folder of a profile's table texts.
struct SavePathModel {
  bool IsValid() const { return !Path.empty(); }
  std::string GetFilePathWithoutExtension(const std::string& fileName) const { return Path + "/" + fileName; }

  void Describe(auto& member) {
    member("Path", Path);
    member("IsEditorPath", IsEditorPath);
  }
  friend bool operator==(const SavePathModel& a, const SavePathModel& b) { return a.Path == b.Path; }

  std::string Path;
  bool IsEditorPath = false;
};

/// One table of a profile.
struct ContainerSerializeModel {
  /// These two throw when the reference names no row type.
  const RowType& Row() const;
  std::string FileName() const { return std::string(Row().id.Name()); }

  void Describe(auto& member) {
    member("SerializableType", SerializableType);
    member("IsLoad", IsLoad);
  }

  core::SerializableType SerializableType;
  /// The exporter's; every listed table is read.
  bool IsLoad = true;
};

/// A set of tables, where their texts lie, and the strategies that fetch and parse them.
class ProfileSerializeModel {
 public:
  ProfileSerializeModel() = default;
  /// A profile without tables that has the default strategies.
  ProfileSerializeModel(const core::ProfileModel& model, const KnownTypes& types);

  /// Resolves the type references of a profile just read.
  void ResolveTypes(const KnownTypes& types);
  bool IsValid() const { return _readWriteStrategyType.Type() != nullptr; }
  /// Checks the GUID of a valid profile and gives it its strategies.
  void OnDeserialized(const KnownTypes& types);

  /// For none, or a type of another kind, the profile uses the default and keeps its stored reference.
  void SetReadWriteStrategy(const KnownTypePtr& type, const KnownTypes& types);
  void SetSerializationStrategy(const KnownTypePtr& type, const KnownTypes& types);
  /// Uses that very strategy, and refers to its class.
  template <std::derived_from<ISerializationStrategy> Strategy>
  void SetSerializationStrategy(std::shared_ptr<Strategy> strategy) {
    _serializationStrategy = std::move(strategy);
    _serializationStrategyType = SerializableType(std::make_shared<KnownType>(
        KnownType{.id = runtime::TypeId::Of<Strategy>(), .serializationStrategy = _serializationStrategy}));
  }
  IReadWriteStrategy& ReadWriteStrategy() const { return *_readWriteStrategy; }
  const ISerializationStrategy& SerializationStrategy() const { return *_serializationStrategy; }

  /// Throws when the profile has no save path.
  std::string GetFilePath(const std::string& fileName) const;

  const std::vector<ContainerSerializeModel>& ContainerSerializeModels() const { return _tables; }
  /// The pointer and the reference hold until the list of tables changes.
  ContainerSerializeModel* TryGetContainerSerializeModel(const SerializableType& type);
  ContainerSerializeModel& GetOrCreateContainerSerializeModel(const SerializableType& type);
  /// Drops the tables that are not among `findTypes` and appends the missing ones.
  void CleanRedundantOrAddNewContainerModel(std::span<const SerializableType> findTypes);

  void Describe(auto& member) {
    member("ProfileModel", ProfileModel);
    member("SavePathModel", SavePathModel);
    member("_containerSerializeModels", _tables);
    member("readWriteStrategySerializableType", _readWriteStrategyType);
    member("serializationStrategySerializableType", _serializationStrategyType);
  }

  core::ProfileModel ProfileModel;
  core::SavePathModel SavePathModel;

 private:
  std::vector<ContainerSerializeModel> _tables;
  SerializableType _readWriteStrategyType;
  SerializableType _serializationStrategyType;
  std::shared_ptr<IReadWriteStrategy> _readWriteStrategy;
  std::shared_ptr<ISerializationStrategy> _serializationStrategy;
};

using ProfilePtr = std::shared_ptr<ProfileSerializeModel>;

}  // namespace core
