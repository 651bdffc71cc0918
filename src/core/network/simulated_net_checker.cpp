#include "core/network/simulated_net_checker.h"

#include "runtime/waits.h"

namespace core {
namespace {

constexpr int kLongestCheckSeconds = 4;

}  // namespace

void NetCheckerAsyncEditor::ChangeStatus(NetworkStatus status) {
  _preferences.SetInt(PREFERNCE_KEY, static_cast<int>(status));
  SetStatus(status);
}

NetworkStatus NetCheckerAsyncEditor::GetStatus() const {
  return static_cast<NetworkStatus>(_preferences.GetInt(PREFERNCE_KEY).value_or(0));
}

void NetCheckerAsyncEditor::Initialize() {
  ChangeStatus(NetworkStatus::Connected);
  _tasks.Start(CheckConnectionAsync({}));
  _initialized = true;
  _onInitialized.Emit();
}

runtime::Task<NetworkStatus> NetCheckerAsyncEditor::CheckConnectionAsync(runtime::CancellationToken) {
  ReportStarted();
  co_await runtime::Delay(_random.Below(kLongestCheckSeconds + 1));
  const NetworkStatus status = GetStatus();
  SendFinishedCallback(status);
  _onChecked.Emit(status);
  co_return status;
}

}  // namespace core
