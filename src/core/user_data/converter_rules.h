#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "core/user_data/data_container.h"
#include "runtime/container.h"

namespace core {

/// One class of saved container: its key, and the ways to make and to bind it.
struct DataContainerType {
  template <class Saved>
  static DataContainerType Of() {
    return {Saved::kUniqKey, []() -> std::shared_ptr<IDataContainer> { return std::make_shared<Saved>(); },
            [](runtime::Container& container, const std::shared_ptr<IDataContainer>& instance) {
              container.BindMethod<Saved, IUserDataProvider<typename Saved::ModelType>, IDataContainer>(
                  [instance](runtime::Container&) { return std::static_pointer_cast<Saved>(instance); });
            }};
  }

  std::string_view key;
  std::shared_ptr<IDataContainer> (*make)();
  void (*bind)(runtime::Container&, const std::shared_ptr<IDataContainer>&);
};

/// Every saved container of the game, in the order in which a new player's are created.
/// What is not listed here is dropped from the save.
struct ConverterRules {
  template <class... Saved>
  static ConverterRules For() {
    return {{DataContainerType::Of<Saved>()...}};
  }

  /// Letter case counts. Null for an unknown key.
  const DataContainerType* Find(std::string_view key) const {
    const auto found = std::ranges::find(types, key, &DataContainerType::key);
    return found == types.end() ? nullptr : &*found;
  }

  std::vector<DataContainerType> types;
};

}  // namespace core
