#pragma once

#include <memory>

#include "core/user_data/converter_rules.h"
#include "runtime/reactive_collections.h"

namespace core {

class IDataSerializationService;

/// The saved document in memory: it owns all containers.
class IDataContainersProvider {
 public:
  using ContainerList = runtime::ReactiveCollection<std::shared_ptr<IDataContainer>>;

  virtual ~IDataContainersProvider() = default;

  /// In document order, then those created later. Only in a provider just read can an entry be null.
  virtual const ContainerList& Containers() const = 0;
  /// The first container of that type; a missing one is added, without a model and with a warning.
  virtual std::shared_ptr<IDataContainer> Resolve(const DataContainerType& type) = 0;
  /// Writes the document. Throws when that fails.
  virtual void OnDataChange() = 0;

  template <class Saved>
  Saved& Resolve() {
    return static_cast<Saved&>(*Resolve(DataContainerType::Of<Saved>()));
  }
};

class DataContainersProvider final : public IDataContainersProvider {
 public:
  using IDataContainersProvider::Resolve;

  /// A provider that is only read from.
  explicit DataContainersProvider(const std::vector<std::shared_ptr<IDataContainer>>& entries = {});
  /// An empty provider that writes to `store`.
  explicit DataContainersProvider(IDataSerializationService& store) : _store(&store) {}

  const ContainerList& Containers() const override { return _containers; }
  std::shared_ptr<IDataContainer> Resolve(const DataContainerType& type) override;
  void OnDataChange() override;

  /// Holds the containers of `other` from now on, without its null entries.
  DataContainersProvider& Clone(DataContainersProvider other);
  /// Null is ignored.
  DataContainersProvider& AddContainer(std::shared_ptr<IDataContainer> container);

 private:
  ContainerList _containers;
  IDataSerializationService* _store = nullptr;
};

}  // namespace core
