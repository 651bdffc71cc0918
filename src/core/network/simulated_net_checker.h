#pragma once

#include "core/logging/logger.h"
#include "core/network/net_checker_base.h"
#include "engine/ports/preferences.h"
#include "runtime/random.h"
#include "runtime/task_scope.h"

namespace core {

/// A probe for development, to bind in place of `NetCheckerAsync`: it sends nothing and, after up to
/// four seconds, reports the status that the preferences hold.
class NetCheckerAsyncEditor final : public NetCheckerBase, public ILoggerCategory {
 public:
  static constexpr const char* PREFERNCE_KEY = "debug.games.quavel.netchecker";

  NetCheckerAsyncEditor(engine::IPreferences& preferences, runtime::Random& random, runtime::TaskScope& tasks)
      : _preferences(preferences), _random(random), _tasks(tasks) {}

  /// Stores the status and makes it the current one.
  void ChangeStatus(NetworkStatus status);
  NetworkStatus GetStatus() const;

  bool Initialized() const { return _initialized; }
  runtime::Observable<> OnInitialized() const { return _onInitialized; }
  /// The result of each check.
  runtime::Observable<NetworkStatus> OnStatusChanged() const { return _onChecked; }

  /// Starts out connected.
  void Initialize() override;
  runtime::Task<NetworkStatus> CheckConnectionAsync(runtime::CancellationToken token) override;

 private:
  engine::IPreferences& _preferences;
  runtime::Random& _random;
  runtime::TaskScope& _tasks;
  bool _initialized = false;
  runtime::Subject<> _onInitialized;
  runtime::Subject<NetworkStatus> _onChecked;
};

}  // namespace core
