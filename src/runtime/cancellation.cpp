/*
 * Keeps cancellation as one flag in a state that a source shares with its tokens; cancelling sets
 * the flag, which runs the subscribed actions.
 */
#include "runtime/cancellation.h"

#include "runtime/reactive_property.h"

namespace runtime {

struct CancellationToken::State {
  ReactiveProperty<bool> cancelled;
  CompositeDisposable links;
};

bool CancellationToken::IsCancellationRequested() const { return _state && _state->cancelled.Value(); }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCancelled();
}

Subscription CancellationToken::OnCancelled(std::function<void()> action) const {
  if (!_state) return {};
  // The filter lets only true through, so the initial false does not run the action.
  return _state->cancelled.Where(std::identity()).Subscribe(std::move(action));
}

CancellationTokenSource::CancellationTokenSource(std::span<const CancellationToken> linked) {
  _token._state = std::make_shared<CancellationToken::State>();
  for (const CancellationToken& token : linked) {
    // Held weakly, so that a long-lived linked token does not keep this state alive through its
    // callback.
    _token._state->links.Add(token.OnCancelled([weak = std::weak_ptr(_token._state)] {
      if (const auto state = weak.lock()) state->cancelled.Set(true);
    }));
  }
}

void CancellationTokenSource::Cancel() {
  if (const auto state = _token._state) state->cancelled.Set(true);
}

}  // namespace runtime
