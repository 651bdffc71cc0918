/*
 * Suspends a coroutine until a delivery operation ends, polling it for cancellation and progress
 * and waking on its completion, then rethrows its failure.
 */
#include "engine/delivery/await_extensions.h"

namespace engine {

using namespace runtime;

Task<> AsAwaitable(AssetOperationHandle<> handle, ProgressReceiver progress, PollTiming timing,
                   CancellationToken token) {
  token.ThrowIfCancellationRequested();
  if (!handle.IsValid()) co_return;

  if (!handle.IsDone()) {
    co_await WaitFor([&](FrameClock& clock, const std::function<void()>& resume) {
      // With its own copy of the receiver, which may end the waiting routine while it runs.
      const auto poll = [&handle, &token, progress, resume] {
        if (token.IsCancellationRequested() || !handle.IsValid())
          resume();
        else if (progress)
          progress(handle.GetDownloadStatus().Fraction());
      };
      Subscription polling =
          timing == PollTiming::Update ? clock.EveryFrame(poll) : clock.EveryTweenStep(poll);
      // Completion wakes the wait by itself; the poll is there to notice a cancelled token or a
      // released handle.
      return Subscription::Both(std::move(polling), handle.Completed().Subscribe(resume));
    });
    token.ThrowIfCancellationRequested();
  }
  // A handle released during the wait throws `std::logic_error` here, because `Failure` needs a
  // valid one.
  if (const std::exception_ptr failure = handle.Failure()) std::rethrow_exception(failure);
}

}  // namespace engine
