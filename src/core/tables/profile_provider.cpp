/*
 * Reads the profile file into a list and finds, creates or aligns profiles in it. The provider
 * loads the list once, in its constructor, and then hands out shared pointers, so a change made
 * through one is seen by the other holders of that profile.
 */
#include "core/tables/profile_provider.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/content/content_store.h"

namespace core {

ProfilePtr ProfileSerializeModels::GetProfileSerializeModel(std::string_view profileName) const {
  for (const ProfilePtr& profile : _profiles)
    if (profile->ProfileModel.Name.Value() == profileName) return profile;
  return nullptr;
}

void ProfileSerializeModels::Add(ProfilePtr profile) {
  // Names are not compared, so two profiles of one name can both be listed.
  const auto isSame = [&](const ProfilePtr& other) { return other->ProfileModel == profile->ProfileModel; };
  if (std::ranges::none_of(_profiles, isSame)) _profiles.push_back(std::move(profile));
}

void ProfileSerializeModels::OnDeserialized(const KnownTypes& types) {
  // Nulls go first because the loops below dereference each pointer.
  std::erase(_profiles, nullptr);
  for (const ProfilePtr& profile : _profiles) profile->ResolveTypes(types);
  // `IsValid` looks at the resolved type, so before `ResolveTypes` it would drop every profile
  // just read. Dropping before completing also means that a malformed GUID in a dropped profile
  // does not throw.
  std::erase_if(_profiles, [](const ProfilePtr& profile) { return !profile->IsValid(); });
  for (const ProfilePtr& profile : _profiles) profile->OnDeserialized(types);
}

std::optional<ProfileSerializeModels> ProfileSerializeModelLoadService::LoadProfileSerializeModel(
    const engine::ContentStore& content, const KnownTypes& types) {
  const std::string text = content.FindTextResource(ProfileSerializeModelsPath).value_or("");
  // An absent text and one of nothing but white space both count as no file; anything else has to
  // parse.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
  auto models = runtime::FromJson<ProfileSerializeModels>(text, ProfileSerializeModelsPath);
  models.OnDeserialized(types);
  return models;
}

// `_types` must stay declared before `_models`: members are initialized in that order, and loading
// the models already resolves names through `_types`.
ProfileSerializeModelProvider::ProfileSerializeModelProvider(engine::ContentStore& content,
                                                             const RowTypes& rowTypes)
    : _types(content, rowTypes),
      _models(ProfileSerializeModelLoadService::LoadProfileSerializeModel(content, _types)
                  .value_or(ProfileSerializeModels())) {}

ProfilePtr ProfileSerializeModelProvider::GetProfileSerializeModel(std::string_view profileName) const {
  ProfilePtr profile = _models.GetProfileSerializeModel(profileName);
  if (!profile) throw std::out_of_range(fmt::format("Profile {} not found", profileName));
  return profile;
}

ProfilePtr ProfileSerializeModelProvider::GetProfileSerializeModel(const ProfileModel& profileModel,
                                                                   bool createIfNotExist) {
  const std::string& name = profileModel.Name.Value();
  // The search goes by name alone, so an existing profile is returned even when its GUID differs
  // from that of `profileModel`.
  if (!createIfNotExist || _models.GetProfileSerializeModel(name)) return GetProfileSerializeModel(name);
  auto created = std::make_shared<ProfileSerializeModel>(profileModel, _types);
  _models.Add(created);
  return created;
}

void ProfileSerializeModelProvider::RemoveRedundantProfileSerializedModels(
    const ProfileModel& profileModel, std::span<const SerializableType> findTypes) {
  // A missing profile is created first, without tables, and so ends up with just those in
  // `findTypes`.
  GetProfileSerializeModel(profileModel, true)->CleanRedundantOrAddNewContainerModel(findTypes);
}

}  // namespace core
