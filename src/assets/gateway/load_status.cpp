/*
 * Derives a load status from the count of missing bytes: zero starts as Loaded, while other sizes,
 * the unknown one included, start as NotLoaded.
 */
#include "assets/gateway/load_status.h"

#include <cmath>
#include <utility>

namespace assets {

AssetLoadStatus::AssetLoadStatus(int64_t downloadSize, std::string errorMessage)
    : _downloadSize(downloadSize), _errorMessage(std::move(errorMessage)) {
  SetStatus(downloadSize == 0 ? Status::Loaded : Status::NotLoaded);
}

float AssetLoadStatus::DownloadSizeMegabytes() const {
  constexpr float kBytesPerMegabyte = 1'000'000;
  return std::nearbyint(static_cast<float>(_downloadSize) / kBytesPerMegabyte);
}

void AssetLoadStatus::SetStatus(Status status) {
  _loadStatus.Set(status);
  // Loading keeps the progress it finds.
  if (status != Status::Loading) _progress.Set(status == Status::Loaded ? 1 : 0);
}

}  // namespace assets
