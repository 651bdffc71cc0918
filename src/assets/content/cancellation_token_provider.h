#pragma once

#include "core/network/network_status.h"
#include "runtime/cancellation.h"
#include "runtime/hooks.h"
#include "runtime/subscription.h"

namespace assets {

class ICancellationTokenProvider {
 public:
  virtual ~ICancellationTokenProvider() = default;
  virtual runtime::CancellationToken CancellationToken() const = 0;
};

/// Tokens for downloads that should stop when the connection drops: each is cancelled by the next change
/// of connectivity, and one taken while offline is cancelled already. The game itself does not bind it.
class CancellationTokenProvider final : public ICancellationTokenProvider,
                                        public runtime::IInitializable,
                                        public runtime::IDisposable {
 public:
  explicit CancellationTokenProvider(core::INetworkStatusProvider& network) : _network(network) {}

  runtime::CancellationToken CancellationToken() const override { return _source.Token(); }
  void Initialize() override;
  void Dispose() override;

 private:
  core::INetworkStatusProvider& _network;
  runtime::CancellationTokenSource _source;
  runtime::Subscription _connectivity;
};

}  // namespace assets
