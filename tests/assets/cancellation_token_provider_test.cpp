/*
 * Checks that a token is cancelled when its connection drops or the provider is disposed, with a
 * stub network whose state the test sets.
 */
#include "assets/content/cancellation_token_provider.h"

#include <gtest/gtest.h>

#include "runtime/reactive_property.h"

namespace assets {
namespace {

struct Network : core::INetworkStatusProvider {
  const runtime::ReactiveProperty<bool>& IsConnected() const override { return isConnected; }
  runtime::ReactiveProperty<bool> isConnected;
};

TEST(CancellationTokenProvider, ATokenLastsAsLongAsItsConnection) {
  Network network;
  CancellationTokenProvider provider(network);
  provider.Initialize();
  // With no connection yet the provider still hands out a token, one that is cancelled already.
  EXPECT_TRUE(provider.CancellationToken().IsCancellationRequested());

  network.isConnected.Set(true);
  const auto first = provider.CancellationToken();
  EXPECT_FALSE(first.IsCancellationRequested());
  network.isConnected.Set(false);
  EXPECT_TRUE(first.IsCancellationRequested());

  // Reconnecting has to give a usable token again.
  network.isConnected.Set(true);
  const auto second = provider.CancellationToken();
  EXPECT_FALSE(second.IsCancellationRequested());
  provider.Dispose();
  EXPECT_TRUE(second.IsCancellationRequested());
}

}  // namespace
}  // namespace assets
