#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/delivery/downloader.h"
#include "engine/delivery/operation_handle.h"
#include "runtime/observable.h"

namespace engine {

/// What lies behind an `AssetOperationHandle`: downloads to wait for, then a step that makes the result.
struct AssetOperation {
  using Step = std::function<std::any(AssetOperation&)>;

  bool IsRunning() const { return !isReleased && status == OperationStatus::Running; }
  /// Every download has arrived, or one has failed.
  bool IsReady() const;
  DownloadStatus Progress() const;
  /// Runs the step, unless a download failed, and tells the subscribers. The caller holds the operation.
  void Complete();
  void Release();

  int64_t startFrame = 0;
  std::vector<std::shared_ptr<const Download>> downloads;
  Step step;

  OperationStatus status = OperationStatus::Running;
  std::any result;
  std::exception_ptr failure;
  DownloadStatus finalProgress;
  runtime::Subject<> completed;

  bool isReleased = false;
  runtime::Subscription onRelease;
  /// Shared with the service, which counts its live operations by it.
  std::shared_ptr<const void> ticket;
};

}  // namespace engine
