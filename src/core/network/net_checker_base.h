#pragma once

#include "core/network/network_status.h"
#include "runtime/hooks.h"

namespace core {

/// The status and the streams that the real probe and the simulated one have in common.
class NetCheckerBase : public INetworkStatusFacade,
                       public runtime::IInitializable,
                       public runtime::IDisposable {
 public:
  runtime::Observable<> OnCheckStarted() const final { return _onCheckStarted; }
  runtime::Observable<NetworkStatus> OnCheckFinished() const final { return _onCheckFinished; }
  runtime::Observable<NetworkStatus> OnConnectionStatusChanged() const final { return _onStatusChanged; }
  runtime::Observable<> OnCheckTimeout() const final { return _onCheckTimeout; }
  const runtime::ReactiveProperty<NetworkStatus>& LastStatus() const final { return _lastStatus; }

  void Dispose() override;

 protected:
  void ReportStarted() { _onCheckStarted.EmitLogged({}); }
  void ReportTimeout() { _onCheckTimeout.EmitLogged({}); }
  /// These two tell whether the status changed.
  bool SendFinishedCallback(NetworkStatus status);
  bool SetStatus(NetworkStatus status);

 private:
  runtime::ReactiveProperty<NetworkStatus> _lastStatus{NetworkStatus::Pending};
  runtime::Subject<> _onCheckStarted;
  runtime::Subject<> _onCheckTimeout;
  runtime::Subject<NetworkStatus> _onCheckFinished;
  runtime::Subject<NetworkStatus> _onStatusChanged;
};

}  // namespace core
