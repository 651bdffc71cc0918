#pragma once

#include <optional>
#include <string>

#include "core/common/date_time.h"
#include "core/logging/logger.h"
#include "core/network/net_checker_base.h"
#include "engine/app_settings.h"
#include "engine/ports/http.h"
#include "runtime/task_scope.h"

namespace core {

/// A captive-portal check: where to ask, and the answer that an open connection gives.
struct NetCheckerRule {
  /// The well-known kinds of endpoint, on a host of the caller's choice.
  static NetCheckerRule APPLE_HOTSPOT(const std::string& host);
  static NetCheckerRule GOOGLE_204(const std::string& host);
  static NetCheckerRule MICROSOFT_CONNECT_TEST(const std::string& host);
  static NetCheckerRule PLATFORM(const std::string& host) { return GOOGLE_204(host); }

  /// While it is empty nothing is sent, and every check finds no connection.
  std::string Target;
  int ExpectedHttpCode = 204;
  std::string ExpectedContent;
};

struct NetCheckerConfigurationModel {
  /// With the rule of the settings file.
  static NetCheckerConfigurationModel Default(const engine::AppSettings& settings);

  TimeSpan IntervalSpan() const {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(CheckInterval));
  }

  /// Seconds from the end of one check to the start of the next.
  float CheckInterval = 3;
  /// Seconds that a request may take.
  float Timeout = 30;
  NetCheckerRule Rule;
  /// Whether to keep checking.
  bool RunTimeBaseCheck = true;
};

/// Asks the rule's endpoint over and over, from its initialization until it is disposed.
class NetCheckerAsync final : public NetCheckerBase, public ILoggerCategory {
 public:
  NetCheckerAsync(const NetCheckerConfigurationModel& config, engine::IHttpClient& http,
                  const Logger<NetCheckerAsync>& logger, runtime::TaskScope& tasks)
      : _config(config), _http(http), _logger(logger), _tasks(tasks) {}

  void Initialize() override { _tasks.Start(StartConnectionCheckAsync()); }
  void Dispose() override;
  runtime::Task<NetworkStatus> CheckConnectionAsync(runtime::CancellationToken token) override;

 private:
  runtime::Task<> StartConnectionCheckAsync();
  /// None when the check was cancelled.
  runtime::Task<std::optional<NetworkStatus>> CheckConnectionStatusAsync(runtime::CancellationToken token);

  NetCheckerConfigurationModel _config;
  engine::IHttpClient& _http;
  const Logger<NetCheckerAsync>& _logger;
  runtime::TaskScope _tasks;
};

/// Binds `INetworkStatusProvider` and the probe behind it.
struct NetworkServicesInstaller {
  static void InstallBindings(runtime::Container& container);
  static void InstallBindings(runtime::Container& container, NetCheckerConfigurationModel config);
};

}  // namespace core
