/*
 * Loads the player's saved data while a container is being set up and makes it available there.
 * Rules and services are bound first. Resolving the binder then pulls in the provider, whose
 * factory reads the save, so reading happens in the middle of installation. The binder gives each
 * type named by the rules a model and binds it, and the save trigger is installed last. Later the
 * same binder can override those containers from another provider and announce that it has done
 * so.
 */
#include "core/user_data/user_data_installer.h"

#include "core/user_data/document_store.h"
#include "core/user_data/migration.h"
#include "core/user_data/save_trigger.h"
#include "runtime/log.h"

namespace core {
namespace {

using namespace runtime;

class UserDataContainersBinder final : public IUserDataContainerBinder {
 public:
  UserDataContainersBinder(const ConverterRules& rules, IDataContainersProvider& provider)
      : _rules(rules), _provider(provider) {}

  void BindConcreteProviders(Container& container) override {
    for (const DataContainerType& type : _rules.types) {
      LogDebug("BindConcreteProviders {}", type.key);
      const std::shared_ptr<IDataContainer> saved = _provider.Resolve(type);
      // Must come before the bind: a container whose data was absent or did not fit gets its
      // default model here.
      saved->CreateData(saved->DataObject());
      type.bind(container, saved);
    }
  }

  void OverrideProviders(IDataContainersProvider& overrideBy) override {
    for (const DataContainerType& type : _rules.types)
      _provider.Resolve(type)->Override(*overrideBy.Resolve(type));
    // Emitted once, after the last type. If an override throws, the earlier types stay overridden
    // and nothing is announced.
    _overrideCompleted.Emit();
  }

  Observable<> OverrideCompleted() const override { return _overrideCompleted; }

 private:
  // Held by reference, as is the provider, so both must outlive the binder.
  const ConverterRules& _rules;
  IDataContainersProvider& _provider;
  Subject<> _overrideCompleted;
};

struct DataContainersProviderFactory {
  static std::unique_ptr<DataContainersProvider> Create(Container& container) {
    // The migrations must be listening before the first read.
    container.Resolve<UserDataMigrationService>();
    return container.Resolve<IDataSerializationService>().Deserialize();
  }
};

}  // namespace

void UserDataInstaller::InstallBindings(Container& container, ConverterRules rules) {
  container.BindValue(std::move(rules));
  container.Bind<UserDataContainersBinder, IUserDataContainerBinder>();
  container.Install<UserDataSerializationInstaller>();
  container.Bind<UserDataMigrationService>();
  container.Bind<PrefsDataSerializationService, IDataSerializationService>();
  container.BindMethod<DataContainersProvider, IDataContainersProvider>(
      DataContainersProviderFactory::Create);
  // The binder needs the provider, and the provider's factory needs the migration and
  // serialization services, so all of them have to be bound by now.
  container.Resolve<IUserDataContainerBinder>().BindConcreteProviders(container);
  container.Install<SaveTriggerInstaller>();
}

}  // namespace core
