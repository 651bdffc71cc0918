#include "engine/delivery/await_extensions.h"

namespace engine {

using namespace runtime;

Task<> AsAwaitable(AssetOperationHandle<> handle, ProgressReceiver progress, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  if (!handle.IsValid()) co_return;

  if (!handle.IsDone()) {
    co_await WaitFor([&](FrameClock& clock, const std::function<void()>& resume) {
      Subscription polling = clock.EveryFrame([&, resume] {
        if (token.IsCancellationRequested() || !handle.IsValid())
          resume();
        else if (progress)
          progress(handle.GetDownloadStatus().Fraction());
      });
      return Subscription::Both(std::move(polling), handle.Completed().Subscribe(resume));
    });
    token.ThrowIfCancellationRequested();
  }
  if (const std::exception_ptr failure = handle.Failure()) std::rethrow_exception(failure);
}

}  // namespace engine
