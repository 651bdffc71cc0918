/*
 * Listens for documents that have been read and offers each one to the bound migration actions,
 * which are looked up anew every time.
 */
#include "core/user_data/migration.h"

#include "runtime/log.h"

namespace core {

UserDataMigrationService::UserDataMigrationService(IUserDataSerializationService& serialization,
                                                   runtime::Container& container) {
  _listening = serialization.OnDeserialized().Subscribe(
      [&container](const ProgressSource<IDataContainersProvider>& read) {
        for (IMigrationAction* action : container.ResolveAll<IMigrationAction>()) {
          // Guards each action separately, so those after a failed one still run.
          runtime::LogFailures([&] {
            if (action->CanMigrate(read.Container, read.SourceType))
              action->Migrate(read.Container, read.SourceType);
          });
        }
      });
}

}  // namespace core
