/*
 * Finds out whether the internet can be reached by requesting a known address and comparing the
 * answer with a rule. A check runs the request, judges the response and reports the result through
 * the base class; the loop repeats this at an interval. The provider at the top reduces the
 * reported status to a single connected flag for the rest of the game.
 */
#include "core/network/net_checker.h"

#include "core/network/http_get.h"
#include "core/network/simulated_net_checker.h"
#include "runtime/waits.h"

namespace core {
namespace {

using namespace runtime;

class NetworkStatusProvider final : public INetworkStatusProvider, public IDisposable {
 public:
  NetworkStatusProvider(INetworkStatusFacade& probe, TaskScope& tasks) : _tasks(tasks) {
    // Subscribed before the first check starts, so that its result cannot be missed.
    probe.OnConnectionStatusChanged().Subscribe(
        _tasks, [this](NetworkStatus status) { _isConnected.Set(status == NetworkStatus::Connected); });
    _tasks.Start(probe.CheckConnectionAsync());
  }

  const ReactiveProperty<bool>& IsConnected() const override { return _isConnected; }

  void Dispose() override {
    // The tasks go first, so that no late status is written to a disposed property.
    _tasks.Dispose();
    _isConnected.Dispose();
  }

 private:
  ReactiveProperty<bool> _isConnected;
  TaskScope _tasks;
};

NetworkStatus Judge(const engine::HttpResponse& response, const NetCheckerRule& rule) {
  // A portal's page may be longer than we care to read; it is an answer all the same.
  if (response.failure == engine::HttpFailure::BodyTooLarge) return NetworkStatus::WalledGarden;
  if (response.IsConnectionError()) return NetworkStatus::NoConnection;
  // Status and body must both match exactly: a 200 where the rule expects 204 counts as a walled
  // garden, because something answered, but not the expected server.
  const bool isExpected = response.status == rule.ExpectedHttpCode && response.body == rule.ExpectedContent;
  return isExpected ? NetworkStatus::Connected : NetworkStatus::WalledGarden;
}

}  // namespace

NetCheckerRule NetCheckerRule::APPLE_HOTSPOT(const std::string& host) {
  // The body is compared in full, so the closing line break is part of the rule.
  return {"https://" + host + "/hotspot-detect.html", 200,
          "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>\n"};
}

NetCheckerRule NetCheckerRule::GOOGLE_204(const std::string& host) {
  return {"https://" + host + "/generate_204", 204, ""};
}

NetCheckerRule NetCheckerRule::MICROSOFT_CONNECT_TEST(const std::string& host) {
  return {"http://" + host + "/connecttest.txt", 200, "Microsoft Connect Test"};
}

NetCheckerConfigurationModel NetCheckerConfigurationModel::Default(const engine::AppSettings& settings) {
  return {.Rule = {settings.connectivityCheckUrl, settings.connectivityExpectedStatus,
                   settings.connectivityExpectedBody}};
}

void NetCheckerAsync::Dispose() {
  // Stops running checks before the base class ends, so that none of them reports afterwards.
  _tasks.Dispose();
  NetCheckerBase::Dispose();
}

Task<> NetCheckerAsync::StartConnectionCheckAsync() {
  // The flag is tested before each check, so with it off no request is made at all.
  while (_config.RunTimeBaseCheck) {
    co_await CheckConnectionAsync({});
    // With nowhere to ask, the answer cannot change.
    if (_config.Rule.Target.empty()) break;
    co_await Delay(_config.CheckInterval);
  }
}

Task<NetworkStatus> NetCheckerAsync::CheckConnectionAsync(CancellationToken token) {
  const std::optional<NetworkStatus> result = co_await CheckConnectionStatusAsync(std::move(token));
  ReportStarted();
  // No result means that the token was cancelled, which is reported as a timeout and not as a lost
  // connection.
  if (!result) {
    ReportTimeout();
    _logger.Log("OnCheckTimeout");
  } else if (SendFinishedCallback(*result)) {
    _logger.Log("OnConnectionStatusChanged: " + NameOf(*result));
  }
  // A cancelled check has no result of its own, so the caller gets the last status that the base
  // class holds.
  co_return LastStatus().Value();
}

Task<std::optional<NetworkStatus>> NetCheckerAsync::CheckConnectionStatusAsync(CancellationToken token) {
  // Without a target no request is sent.
  if (_config.Rule.Target.empty()) co_return NetworkStatus::NoConnection;
  try {
    const auto response = co_await HttpGet(
        &_http, {.url = _config.Rule.Target, .timeoutSeconds = static_cast<int>(_config.Timeout)},
        std::move(token));
    if (!response) co_return std::nullopt;
    co_return Judge(*response, _config.Rule);
  } catch (const std::exception& error) {
    LogDebug("CheckConnectionStatusAsync Exception: {}", error.what());
    // An exception counts as no connection, so a failed request does not end the repeating loop.
    co_return NetworkStatus::NoConnection;
  }
}

void NetworkServicesInstaller::InstallBindings(Container& container) {
  // The default rule comes from the app settings; the other overload takes a configuration of the
  // caller's choice.
  InstallBindings(container, NetCheckerConfigurationModel::Default(container.Resolve<engine::AppSettings>()));
}

void NetworkServicesInstaller::InstallBindings(Container& container, NetCheckerConfigurationModel config) {
  container.BindValue(std::move(config));
  BindLogger<NetCheckerAsync>(container);
  BindLogger<NetCheckerAsyncEditor>(container);
  container.Bind<NetworkStatusProvider, INetworkStatusProvider>();
  // Bound by its interface, which is what the provider above asks for in its constructor.
  container.Bind<NetCheckerAsync, INetworkStatusFacade>();
}

}  // namespace core
