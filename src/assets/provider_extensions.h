#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/assets_provider.h"
#include "engine/content/sprite.h"
#include "engine/scene/template.h"

// Shorthands over `IAssetsProvider`.
namespace assets {

inline runtime::Task<> PreloadAssetsAsync(IAssetsProvider& provider, IAssetsHolder& holder,
                                          LoadRequest request, runtime::CancellationToken token = {}) {
  return provider.PreloadAssetsAsync(holder, {std::move(request)}, std::move(token));
}

inline runtime::Task<> PreloadAssetAsync(IAssetsProvider& provider, IAssetsHolder& holder,
                                         LoadRequest request, runtime::CancellationToken token = {}) {
  return PreloadAssetsAsync(provider, holder, std::move(request), std::move(token));
}

/// The `T` on the template's root, as a pointer that keeps the template alive; null without one.
template <class T>
std::shared_ptr<const T> ComponentOf(const engine::TemplatePtr& source) {
  const T* component = source ? source->Root().GetComponent<T>() : nullptr;
  return component ? std::shared_ptr<const T>(source, component) : nullptr;
}

/// The data object as a `T`, likewise.
template <class T>
std::shared_ptr<const T> ComponentOf(const std::shared_ptr<const engine::ConfigAsset>& config) {
  const T* data = config ? config->As<T>() : nullptr;
  return data ? std::shared_ptr<const T>(config, data) : nullptr;
}

/// Null when the template is not loaded or its root has no `T`.
template <class T>
std::shared_ptr<const T> GetTemplateComponent(IAssetsProvider& provider, const std::string& name) {
  return ComponentOf<T>(provider.GetAsset<engine::Template>(name));
}

/// Null when the data object is not loaded or is no `T`.
template <class T>
std::shared_ptr<const T> GetConfigAsset(IAssetsProvider& provider, const std::string& name) {
  return ComponentOf<T>(provider.GetAsset<engine::ConfigAsset>(name));
}

/// One entry for each name, null for a miss.
template <class T>
std::vector<std::shared_ptr<const T>> GetAssets(IAssetsProvider& provider,
                                                const std::vector<std::string>& names) {
  std::vector<std::shared_ptr<const T>> found;
  found.reserve(names.size());
  for (const std::string& name : names) found.push_back(provider.GetAsset<T>(name));
  return found;
}

}  // namespace assets
