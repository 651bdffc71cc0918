/*
 * Builds load requests and hashes them by the fields that equality compares, so that equal
 * requests share a hash and can serve as keys.
 */
#include "assets/load_request.h"

#include <fmt/format.h>

#include <utility>

namespace assets {

using runtime::ProgressReceiver;

LoadRequest LoadRequest::CreateSinge(std::string labelOrAddress, AssetType type, ProgressReceiver progress) {
  // One key with the mode None is exactly what IsSingle tests for.
  return CreateMultiple(std::move(labelOrAddress), type, std::move(progress), MergeMode::None);
}

LoadRequest LoadRequest::CreateMultiple(std::string label, AssetType type, ProgressReceiver progress,
                                        assets::MergeMode mergeMode) {
  return {{std::move(label)}, type, mergeMode, std::move(progress)};
}

LoadRequest LoadRequest::CreateMultiple(std::vector<std::string> labels, AssetType type,
                                        ProgressReceiver progress, assets::MergeMode mergeMode) {
  return {std::move(labels), type, mergeMode, std::move(progress)};
}

LoadRequest LoadRequest::CreateMultiple(std::initializer_list<std::string> labels, AssetType type,
                                        ProgressReceiver progress, assets::MergeMode mergeMode) {
  return {labels, type, mergeMode, std::move(progress)};
}

}  // namespace assets

// The text joins the keys in order, then the type and the mode. One key "a, b" and the two keys
// "a" and "b" give the same text; that is only a collision, since equality still tells them apart.
size_t std::hash<assets::LoadRequest>::operator()(const assets::LoadRequest& request) const {
  return std::hash<std::string>()(fmt::format("{} {} {}", fmt::join(request.Keys, ", "),
                                              static_cast<int>(request.Type),
                                              static_cast<int>(request.MergeMode)));
}
