#include "core/network/net_checker_base.h"

#include "runtime/log.h"

namespace core {

void NetCheckerBase::Dispose() {
  _onCheckStarted.Dispose();
  _onCheckTimeout.Dispose();
  _onCheckFinished.Dispose();
  _onStatusChanged.Dispose();
}

bool NetCheckerBase::SendFinishedCallback(NetworkStatus status) {
  _onCheckFinished.EmitLogged(status);
  return SetStatus(status);
}

bool NetCheckerBase::SetStatus(NetworkStatus status) {
  if (status == _lastStatus.Value()) return false;
  _onStatusChanged.EmitLogged(status);
  runtime::LogFailures([&] { _lastStatus.Set(status); });
  return true;
}

}  // namespace core
