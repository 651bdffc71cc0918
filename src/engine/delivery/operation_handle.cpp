/*
 * Gives access to an operation until it is released: status, failure, progress and result are read
 * through `Operation`, which throws for an invalid handle.
 */
#include "engine/delivery/operation_handle.h"

#include <stdexcept>

#include "engine/delivery/operation.h"

namespace engine {

float DownloadStatus::Fraction() const {
  // With nothing to download the fraction goes from 0 straight to 1 at the end; otherwise 30 of
  // 120 bytes give 0.25.
  if (TotalBytes == 0) return IsDone ? 1 : 0;
  return static_cast<float>(DownloadedBytes) / static_cast<float>(TotalBytes);
}

bool AssetOperationHandle<>::IsValid() const { return _operation && !_operation->isReleased; }

void AssetOperationHandle<>::ThrowIfNotValid() const {
  if (!IsValid()) throw std::logic_error("Attempting to use an invalid operation handle");
}

void AssetOperationHandle<>::Release() const {
  // Releasing again, also through another handle to the same operation, does nothing.
  if (IsValid()) _operation->Release();
}

OperationStatus AssetOperationHandle<>::Status() const { return Operation().status; }

std::exception_ptr AssetOperationHandle<>::Failure() const { return Operation().failure; }

DownloadStatus AssetOperationHandle<>::GetDownloadStatus() const { return Operation().Progress(); }

runtime::Observable<> AssetOperationHandle<>::Completed() const { return Operation().completed; }

// The reference points into the operation, whose release resets the result, so copy the value
// before releasing.
const std::any& AssetOperationHandle<>::UntypedResult() const {
  if (const std::exception_ptr failure = Failure()) std::rethrow_exception(failure);
  if (!IsDone()) throw std::logic_error("The operation has no result yet");
  return Operation().result;
}

const AssetOperation& AssetOperationHandle<>::Operation() const {
  ThrowIfNotValid();
  return *_operation;
}

}  // namespace engine
