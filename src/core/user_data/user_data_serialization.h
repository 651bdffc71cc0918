#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/user_data/data_containers_provider.h"
#include "runtime/observable.h"

// The saved document as text: {"Containers":[{"UniqKey":"...","Data":{...}},...]}
namespace core {

enum class ProgressSourceType { Local = 1, Cloud = 2 };

/// Announces a document that has just been read or written; valid during the announcement.
template <class T>
struct ProgressSource {
  T& Container;
  ProgressSourceType SourceType;
};

struct ReadDocument {
  /// An element with an unknown key is a null entry. A container whose "Data" did not fit has no model.
  DataContainersProvider provider;
  /// Why each such "Data" did not fit.
  std::vector<std::string> problems;
  /// The text lacks "Containers" or a "Data", or has an element of no known key. That is no error, yet
  /// it is also how one garbled letter shows.
  bool isPartlyUnknown = false;
};

class IUserDataSerializationService {
 public:
  virtual ~IUserDataSerializationService() = default;

  virtual std::string Serialize(const IDataContainersProvider& data, ProgressSourceType sourceType) = 0;
  /// Throws `JsonError` for a text that is no saved document at all.
  virtual ReadDocument Deserialize(std::string_view content, ProgressSourceType sourceType) = 0;
  /// Announces a provider that was made without reading anything.
  virtual void OnDeserialize(IDataContainersProvider& provider, ProgressSourceType sourceType) = 0;

  virtual runtime::Observable<ProgressSource<IDataContainersProvider>> OnDeserialized() const = 0;
  virtual runtime::Observable<ProgressSource<const std::string>> OnSerialized() const = 0;
};

/// Run by `UserDataInstaller`.
struct UserDataSerializationInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace core
