/*
 * Turns a cancelled wait into a plain result, and renews the optional source that a member keeps.
 * Renewal cancels the old source before the new one exists.
 */
#include "core/common/cancellation_sources.h"

#include <utility>

#include "runtime/log.h"

namespace core {

using namespace runtime;

Task<bool> UntilCancelled(Task<> wait) {
  try {
    co_await wait;
    co_return true;
  } catch (const OperationCancelled&) {
    // Only cancellation ends here; other exceptions reach the awaiting caller.
    co_return false;
  }
}

void CancelAndDispose(std::optional<CancellationTokenSource>& source) {
  // The member is emptied first, so code that `Cancel` runs no longer finds the old source in it.
  if (auto ended = std::exchange(source, std::nullopt)) LogFailures([&] { ended->Cancel(); });
}

CancellationToken CancelAndCreate(std::optional<CancellationTokenSource>& source) {
  return CancelAndCreateLinkedTokenSource(source, {});
}

CancellationToken CancelAndCreateLinkedTokenSource(std::optional<CancellationTokenSource>& source,
                                                   std::span<const CancellationToken> tokens) {
  CancelAndDispose(source);
  return source.emplace(tokens).Token();
}

}  // namespace core
