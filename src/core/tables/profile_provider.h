#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/tables/profile.h"

namespace core {

/// The contents of the profile file.
class ProfileSerializeModels {
 public:
  const std::vector<ProfilePtr>& Profiles() const { return _profiles; }
  /// The first of that name, in that letter case, or null.
  ProfilePtr GetProfileSerializeModel(std::string_view profileName) const;
  /// Does nothing when a profile with the same GUID is there.
  void Add(ProfilePtr profile);
  void Remove(const ProfilePtr& profile) { std::erase(_profiles, profile); }

  /// Drops the profiles whose read/write strategy names no type and completes the others.
  void OnDeserialized(const KnownTypes& types);
  void Describe(auto& member) { member("_profiles", _profiles); }

 private:
  std::vector<ProfilePtr> _profiles;
};

struct ProfileSerializeModelLoadService {
  static constexpr const char* ProfileSerializeModelsPath = "Profiles/ProfileSerializeModels";

  /// None when the file is absent or empty. A malformed one throws.
  static std::optional<ProfileSerializeModels> LoadProfileSerializeModel(const engine::ContentStore& content,
                                                                         const KnownTypes& types);
};

/// Loads the profile file once; without one it holds no profiles.
class ProfileSerializeModelProvider {
 public:
  ProfileSerializeModelProvider(engine::ContentStore& content, const RowTypes& rowTypes);

  const ProfileSerializeModels& Models() const { return _models; }
  const KnownTypes& Types() const { return _types; }

  /// Throws when there is no such profile.
  ProfilePtr GetProfileSerializeModel(std::string_view profileName) const;

  /// For an exporter, to align the profiles with the game's row types.
  ProfilePtr GetProfileSerializeModel(const ProfileModel& profileModel, bool createIfNotExist);
  void RemoveRedundantProfileSerializedModels(const ProfileModel& profileModel,
                                              std::span<const SerializableType> findTypes);

 private:
  KnownTypes _types;
  ProfileSerializeModels _models;
};

}  // namespace core
