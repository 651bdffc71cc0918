#pragma once

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "assets/provider_extensions.h"
#include "runtime/type_id.h"

namespace game::episode {

/// The `T` on the root of a template that came with the episode's assets. Throws when there is none.
template <class T>
std::shared_ptr<const T> LoadedTemplate(assets::IAssetsProvider& assets, std::string_view name) {
  auto component = assets::GetTemplateComponent<T>(assets, std::string(name));
  if (!component)
    throw std::runtime_error(
        fmt::format("No template \"{}\" with a {} is loaded", name, runtime::TypeId::Of<T>().Name()));
  return component;
}

}  // namespace game::episode
