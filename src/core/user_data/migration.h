#pragma once

#include "core/user_data/user_data_serialization.h"
#include "runtime/hooks.h"

namespace core {

/// A step that brings a document of an earlier version up to date. Bind it as `IMigrationAction`
/// ahead of `UserDataInstaller`.
class IMigrationAction {
 public:
  virtual ~IMigrationAction() = default;
  virtual bool CanMigrate(IDataContainersProvider& provider, ProgressSourceType progressSource) = 0;
  virtual void Migrate(IDataContainersProvider& provider, ProgressSourceType progressSource) = 0;
};

class IMigratable {
 public:
  virtual ~IMigratable() = default;
  virtual void Migrate() = 0;
};

template <class T>
class IProgressMigratable {
 public:
  virtual ~IProgressMigratable() = default;
  virtual void Parse(const T& data) = 0;
};

/// Runs the actions, in the order of binding, on every document read. One that fails is logged.
class UserDataMigrationService final : public runtime::IDisposable {
 public:
  UserDataMigrationService(IUserDataSerializationService& serialization, runtime::Container& container);

  void Dispose() override { _listening.Dispose(); }

 private:
  runtime::Subscription _listening;
};

}  // namespace core
