#pragma once

#include <concepts>
#include <memory>

#include "engine/content/asset.h"
#include "runtime/type_id.h"

namespace engine {

using AssetPtr = std::shared_ptr<const Asset>;

/// An asset class as a value, so that one function serves them all. `Of<Asset>()` stands for any asset.
class AssetClass {
 public:
  template <std::derived_from<Asset> T>
  static constexpr AssetClass Of() {
    return {runtime::TypeId::Of<T>(),
            [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }};
  }

  runtime::TypeId Type() const { return _type; }
  bool Includes(const Asset& asset) const { return _includes(asset); }

  friend bool operator==(AssetClass a, AssetClass b) { return a._type == b._type; }

 private:
  constexpr AssetClass(runtime::TypeId type, bool (*includes)(const Asset&))
      : _type(type), _includes(includes) {}

  runtime::TypeId _type;
  bool (*_includes)(const Asset&);
};

}  // namespace engine
