/*
 * Carries an operation from waiting on downloads to a result or a failure, and finally to its
 * release, which drops what it holds.
 */
#include "engine/delivery/operation.h"

#include <algorithm>

#include "runtime/log.h"

namespace engine {

// An operation without downloads is ready at once.
bool AssetOperation::IsReady() const {
  return std::ranges::all_of(downloads, &Download::isOver) ||
         std::ranges::any_of(downloads, [](const auto& download) { return download->failure != nullptr; });
}

DownloadStatus AssetOperation::Progress() const {
  if (status != OperationStatus::Running) return finalProgress;
  DownloadStatus progress;
  for (const auto& download : downloads) {
    progress.DownloadedBytes += download->received;
    progress.TotalBytes += download->size;
  }
  return progress;
}

void AssetOperation::Complete() {
  // Taken first, while the downloads are still listed and the status is still running, because
  // `Progress` needs both.
  finalProgress = Progress();
  finalProgress.IsDone = true;
  try {
    // Emptying the list drops the downloads even when a failure is rethrown, so unfinished
    // requests that nobody else holds are abandoned.
    for (const auto& download : std::exchange(downloads, {}))
      if (download->failure) std::rethrow_exception(download->failure);
    result = std::exchange(step, nullptr)(*this);
    status = OperationStatus::Succeeded;
  } catch (const std::exception& error) {
    // Callers report which of their requests failed; only here is the file and the cause known.
    runtime::LogWarning("{}", error.what());
    failure = std::current_exception();
    status = OperationStatus::Failed;
  }
  // Subscribers are told last, so that they find the status and the result or failure set.
  completed.EmitLogged({});
}

void AssetOperation::Release() {
  isReleased = true;
  downloads.clear();
  step = nullptr;
  onRelease.Dispose();
  result.reset();
  ticket.reset();
}

}  // namespace engine
