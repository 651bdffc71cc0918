#pragma once

#include <array>

#include "runtime/cancellation.h"
#include "runtime/enum_names.h"
#include "runtime/reactive_property.h"
#include "runtime/task.h"

namespace core {

enum class NetworkStatus {
  /// No check has finished yet.
  Pending,
  NoConnection,
  /// An answer came, but not the expected one: a captive portal or a filtering network.
  WalledGarden,
  Connected,
};

constexpr auto EnumNames(NetworkStatus) {
  using enum NetworkStatus;
  return std::to_array<runtime::EnumName<NetworkStatus>>({{Pending, "Pending"},
                                                          {NoConnection, "NoConnection"},
                                                          {WalledGarden, "WalledGarden"},
                                                          {Connected, "Connected"}});
}

/// The probe that finds out whether the game is online.
class INetworkStatusFacade {
 public:
  virtual ~INetworkStatusFacade() = default;

  virtual runtime::Observable<> OnCheckStarted() const = 0;
  /// Every result.
  virtual runtime::Observable<NetworkStatus> OnCheckFinished() const = 0;
  /// A result that differs from `LastStatus`, which still holds the old one.
  virtual runtime::Observable<NetworkStatus> OnConnectionStatusChanged() const = 0;
  /// A check was cancelled before it had a result.
  virtual runtime::Observable<> OnCheckTimeout() const = 0;
  virtual const runtime::ReactiveProperty<NetworkStatus>& LastStatus() const = 0;

  /// Runs one check and gives `LastStatus` after it. It never throws.
  virtual runtime::Task<NetworkStatus> CheckConnectionAsync(runtime::CancellationToken token = {}) = 0;
};

class INetworkStatusProvider {
 public:
  virtual ~INetworkStatusProvider() = default;
  virtual const runtime::ReactiveProperty<bool>& IsConnected() const = 0;
};

}  // namespace core
