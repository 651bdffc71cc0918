/*
 * Holds the saved containers in a list, finds them by key and passes writes on to the store. A
 * container that the document lacked joins the list when it is first resolved, and so is part of
 * later writes.
 */
#include "core/user_data/data_containers_provider.h"

#include <stdexcept>

#include "core/user_data/document_store.h"
#include "runtime/log.h"

namespace core {

DataContainersProvider::DataContainersProvider(const std::vector<std::shared_ptr<IDataContainer>>& entries) {
  for (const auto& entry : entries) _containers.Add(entry);
}

std::shared_ptr<IDataContainer> DataContainersProvider::Resolve(const DataContainerType& type) {
  for (const auto& container : _containers)
    if (container && container->UniqKey() == type.key) return container;
  std::shared_ptr<IDataContainer> created = type.make();
  // It has no model yet: `DataObject` gives null until `Data` is first called.
  _containers.Add(created);
  runtime::LogWarning("[ACTIVATED] {}; Because container was not found", type.key);
  return created;
}

void DataContainersProvider::OnDataChange() {
  if (!_store) throw std::logic_error("This provider has no store to write to");
  _store->Serialize(*this);
}

DataContainersProvider& DataContainersProvider::Clone(DataContainersProvider other) {
  // `_store` stays as it is, so containers from a provider that is only read from become writable
  // here.
  _containers = {};
  for (const auto& container : other._containers) AddContainer(container);
  runtime::LogDebug("[IDataContainerProvider] Cloned");
  return *this;
}

DataContainersProvider& DataContainersProvider::AddContainer(std::shared_ptr<IDataContainer> container) {
  if (container) _containers.Add(std::move(container));
  return *this;
}

}  // namespace core
