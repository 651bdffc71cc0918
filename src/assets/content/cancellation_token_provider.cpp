/*
 * Replaces the token source as the connection comes and goes, and stops for good on disposal.
 */
#include "assets/content/cancellation_token_provider.h"

namespace assets {

void CancellationTokenProvider::Initialize() {
  _connectivity = _network.IsConnected().Subscribe([this](bool isConnected) {
    _source.Cancel();
    if (isConnected) _source = runtime::CancellationTokenSource();
  });
}

void CancellationTokenProvider::Dispose() {
  // Unsubscribing comes first, so that a later change of connectivity cannot put a fresh source in
  // place of the cancelled one.
  _connectivity.Dispose();
  _source.Cancel();
}

}  // namespace assets
