#pragma once

#include "core/user_data/converter_rules.h"
#include "runtime/observable.h"

namespace core {

class IDataContainersProvider;

class IUserDataContainerBinder {
 public:
  virtual ~IUserDataContainerBinder() = default;
  /// Reads the saved document and binds each container, with a default model where it has none.
  virtual void BindConcreteProviders(runtime::Container& container) = 0;
  /// Gives every bound container the model that `overrideBy` holds for it.
  virtual void OverrideProviders(IDataContainersProvider& overrideBy) = 0;
  virtual runtime::Observable<> OverrideCompleted() const = 0;
};

/// Reads the saved document here and now, and binds `IUserDataProvider<Model>` for each of `rules` and
/// the save trigger. The `IMigrationAction`s bound before it run on what it reads.
struct UserDataInstaller {
  static void InstallBindings(runtime::Container& container, ConverterRules rules);
};

}  // namespace core
