#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "runtime/observable.h"

namespace engine {

struct AssetOperation;

enum class OperationStatus { Running = 0, Succeeded = 1, Failed = 2 };

struct DownloadStatus {
  uint64_t DownloadedBytes = 0;
  uint64_t TotalBytes = 0;
  bool IsDone = false;

  /// With nothing to download: 0 until the operation is done, then 1.
  float Fraction() const;
};

template <class T = void>
class AssetOperationHandle;

/// One operation of the delivery service. It keeps the operation going and its result loaded until it
/// is released or its last copy is dropped. A handle that is not valid throws when asked anything else.
template <>
class AssetOperationHandle<void> {
 public:
  AssetOperationHandle() = default;
  explicit AssetOperationHandle(std::shared_ptr<AssetOperation> operation)
      : _operation(std::move(operation)) {}

  /// False for the empty handle, and once any copy was released.
  bool IsValid() const;
  void ThrowIfNotValid() const;
  /// Does nothing unless the handle is valid.
  void Release() const;

  OperationStatus Status() const;
  bool IsDone() const { return Status() != OperationStatus::Running; }
  /// Nothing unless the operation has failed.
  std::exception_ptr Failure() const;
  DownloadStatus GetDownloadStatus() const;
  runtime::Observable<> Completed() const;

 protected:
  const std::any& UntypedResult() const;

 private:
  const AssetOperation& Operation() const;

  std::shared_ptr<AssetOperation> _operation;
};

template <class T>
class AssetOperationHandle : public AssetOperationHandle<> {
 public:
  using AssetOperationHandle<>::AssetOperationHandle;

  /// Throws unless the operation has succeeded.
  const T& Result() const { return std::any_cast<const T&>(UntypedResult()); }
};

}  // namespace engine
