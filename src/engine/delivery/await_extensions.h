#pragma once

#include <utility>

#include "engine/delivery/operation_handle.h"
#include "runtime/cancellation.h"
#include "runtime/task.h"
#include "runtime/waits.h"

// Waiting for an operation of the delivery service.
namespace engine {

/// Where in the frame a wait is polled: with the other waits and timers, or after all of those.
enum class PollTiming { Update, AfterUpdate };

/// Ends when the operation does, and throws its failure. Until then `progress` is told the download
/// fraction once a frame. A cancellation is noticed in the next frame, wins over the operation's
/// outcome and leaves the operation running. A handle that is not valid has nothing to wait for.
runtime::Task<> AsAwaitable(AssetOperationHandle<> handle, runtime::ProgressReceiver progress = {},
                            PollTiming timing = PollTiming::Update, runtime::CancellationToken token = {});

namespace detail {
template <class T>
runtime::Task<T> ResultAfter(runtime::Task<> wait, AssetOperationHandle<T> handle) {
  co_await wait;
  co_return handle.Result();
}
}  // namespace detail

/// The same with the result, so here a handle that is not valid throws.
template <class T>
runtime::Task<T> AsAwaitable(AssetOperationHandle<T> handle, runtime::ProgressReceiver progress = {},
                             PollTiming timing = PollTiming::Update, runtime::CancellationToken token = {}) {
  if (!token.IsCancellationRequested()) handle.ThrowIfNotValid();
  const AssetOperationHandle<> plain = handle;
  return detail::ResultAfter(AsAwaitable(plain, std::move(progress), timing, std::move(token)),
                             std::move(handle));
}

template <class T>
runtime::Task<T> WithCancellation(AssetOperationHandle<T> handle, runtime::CancellationToken token) {
  return AsAwaitable(std::move(handle), {}, PollTiming::Update, std::move(token));
}

template <class T>
runtime::Task<T> operator co_await(AssetOperationHandle<T> handle) {
  return AsAwaitable(std::move(handle));
}

}  // namespace engine
