#pragma once

#include <optional>
#include <span>

#include "runtime/cancellation.h"
#include "runtime/task.h"

namespace core {

/// Awaits `wait`, and goes on quietly when that is cancelled. True when it ran to its end.
runtime::Task<bool> UntilCancelled(runtime::Task<> wait);

// For a member that holds the cancellation of "the flow now running". None of these throws.

/// Cancels the source, if there is one, and leaves none.
void CancelAndDispose(std::optional<runtime::CancellationTokenSource>& source);
/// Cancels the source, puts a new one in its place and gives that one's token.
runtime::CancellationToken CancelAndCreate(std::optional<runtime::CancellationTokenSource>& source);
/// The same; the new source is also cancelled when any of `tokens` is.
runtime::CancellationToken CancelAndCreateLinkedTokenSource(
    std::optional<runtime::CancellationTokenSource>& source,
    std::span<const runtime::CancellationToken> tokens);

}  // namespace core
