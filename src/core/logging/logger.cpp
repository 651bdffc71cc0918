/*
 * Makes category loggers that fall silent together, and deletes the old log file at
 * initialization. The factory owns a token that its loggers hold weakly; once it is disposed,
 * their writes are dropped without an error.
 */
#include "core/logging/logger.h"

#include <filesystem>
#include <limits>

#include "engine/app_settings.h"

namespace core {
namespace {

class LoggerFactoryDecorator final : public ILoggerFactoryDecorator, public runtime::IDisposable {
 public:
  CategoryLogger GetLogger(runtime::TypeId category) override { return {category, _sink}; }
  void Dispose() override { _sink.reset(); }

 private:
  // Only the lifetime of this object matters; its content is never read.
  std::shared_ptr<const void> _sink = std::make_shared<char>();
};

class LoggerFileCleanUp final : public runtime::IInitializable {
 public:
  explicit LoggerFileCleanUp(const engine::AppSettings& settings) : _path(settings.dataDir / "log.txt") {}

  void Initialize() override {
    std::error_code error;
    // A missing file is not a regular file, so it causes no warning. The error codes keep failures
    // from throwing.
    if (std::filesystem::is_regular_file(_path, error) && !std::filesystem::remove(_path, error))
      runtime::LogWarning("{} cannot be deleted: {}", _path.string(), error.message());
  }

 private:
  std::filesystem::path _path;
};

}  // namespace

void CategoryLogger::Write(runtime::LogLevel level, std::string_view message) const {
  if (!_sink.expired()) runtime::WriteLog(level, fmt::format("[{}] {}", _category.Name(), message));
}

void LoggerInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<LoggerFileCleanUp>();
  // Disposed last, so that the other services are still heard while they end.
  container.Bind<LoggerFactoryDecorator, ILoggerFactoryDecorator>().WithOrder(
      std::numeric_limits<int>::max());
  BindLogger<EngineLogCategory>(container);
}

}  // namespace core
