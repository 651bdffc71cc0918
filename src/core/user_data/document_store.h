#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/user_data/user_data_serialization.h"
#include "engine/ports/preferences.h"

namespace core {

/// Where the saved document is kept between runs.
class IDataSerializationService {
 public:
  virtual ~IDataSerializationService() = default;
  /// When it throws, the previous document is whole.
  virtual void Serialize(const IDataContainersProvider& data) = 0;
  /// What can be read of the stored document, as a provider that writes back to this store.
  virtual std::unique_ptr<DataContainersProvider> Deserialize() = 0;
};

/// Keeps the document under the preference key "UserData", and never overwrites progress that the
/// running game does not hold:
///  - a text that it could not read in full is first copied to "UserData.unreadable" (then ".2", ...);
///  - when the preferences did not answer at start-up, it writes only once they say that nothing is stored.
class PrefsDataSerializationService final : public IDataSerializationService {
 public:
  PrefsDataSerializationService(engine::IPreferences& preferences,
                                IUserDataSerializationService& serialization)
      : _preferences(preferences), _serialization(serialization) {}

  void Serialize(const IDataContainersProvider& data) override;
  std::unique_ptr<DataContainersProvider> Deserialize() override;

 private:
  std::string StoredText();
  /// False when nothing of `text` could be read.
  bool ReadInto(DataContainersProvider& provider, const std::string& text);
  void SetAside(const std::string& text, std::string_view problem);
  void KeepCopy(const std::string& text);
  void CopyUnreadableText();

  engine::IPreferences& _preferences;
  IUserDataSerializationService& _serialization;
  bool _storedTextIsUnknown = false;
  /// Held until its copy is on disk.
  std::optional<std::string> _unreadableText;
};

}  // namespace core
