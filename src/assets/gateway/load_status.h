#pragma once

#include <cstdint>
#include <string>

#include "assets/gateway/delivery_error.h"
#include "runtime/reactive_property.h"

namespace assets {

class IAssetsStatus {
 public:
  enum class Status { NotLoaded = 0, Loading = 1, Loaded = 2 };

  virtual ~IAssetsStatus() = default;
  virtual const runtime::ReactiveProperty<Status>& LoadStatus() const = 0;
  /// From 0 to 1.
  virtual const runtime::ReactiveProperty<float>& Progress() const = 0;
};

/// Whether some content is on the device, or in memory. Only the asset services change one.
class AssetLoadStatus final : public IAssetsStatus {
 public:
  static constexpr int64_t kUnknownSize = -1;

  /// It starts as `Loaded` when there is nothing to download.
  AssetLoadStatus(int64_t downloadSize, std::string errorMessage);

  /// The bytes that were missing when the status was made.
  int64_t DownloadSize() const { return _downloadSize; }
  /// In millions of bytes, rounded to a whole number, halves to the even one.
  float DownloadSizeMegabytes() const;
  /// Why the size is unknown.
  const std::string& ErrorMessage() const { return _errorMessage; }
  const runtime::ReactiveProperty<Status>& LoadStatus() const override { return _loadStatus; }
  const runtime::ReactiveProperty<float>& Progress() const override { return _progress; }
  runtime::Observable<AssetDeliveryErrorType> OnError() const { return _onError; }

  /// The progress follows: 0 for `NotLoaded`, 1 for `Loaded`.
  void SetStatus(Status status);
  void SetProgress(float progress) { _progress.Set(progress); }
  void OnErrorInvoke(AssetDeliveryErrorType errorType) { _onError.Emit(errorType); }

 private:
  int64_t _downloadSize;
  std::string _errorMessage;
  runtime::ReactiveProperty<Status> _loadStatus;
  runtime::ReactiveProperty<float> _progress;
  runtime::Subject<AssetDeliveryErrorType> _onError;
};

}  // namespace assets
