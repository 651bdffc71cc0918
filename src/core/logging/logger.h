#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <utility>

#include "runtime/container.h"
#include "runtime/log.h"
#include "runtime/type_id.h"

namespace core {

/// Marks a class whose name heads the lines of a logger.
struct ILoggerCategory {};

struct EngineLogCategory : ILoggerCategory {};

/// Writes "[Category] message" to the console, until the factory that made it is disposed.
class CategoryLogger {
 public:
  CategoryLogger(runtime::TypeId category, std::weak_ptr<const void> sink)
      : _category(category), _sink(std::move(sink)) {}

  void Log(std::string_view message) const { Write(runtime::LogLevel::Debug, message); }
  void LogWarning(std::string_view message) const { Write(runtime::LogLevel::Warning, message); }
  void LogError(std::string_view message) const { Write(runtime::LogLevel::Error, message); }

 private:
  void Write(runtime::LogLevel level, std::string_view message) const;

  runtime::TypeId _category;
  std::weak_ptr<const void> _sink;
};

/// What a service takes as a constructor argument, once `BindLogger<Category>` has bound it.
template <class Category>
class Logger : public CategoryLogger {
 public:
  explicit Logger(CategoryLogger logger) : CategoryLogger(std::move(logger)) {}
};

class ILoggerFactoryDecorator {
 public:
  virtual ~ILoggerFactoryDecorator() = default;
  virtual CategoryLogger GetLogger(runtime::TypeId category) = 0;

  template <class Category>
  Logger<Category> GetLogger() {
    return Logger<Category>(GetLogger(runtime::TypeId::Of<Category>()));
  }
};

/// Called by the installer of the feature that owns the category.
template <std::derived_from<ILoggerCategory> Category>
void BindLogger(runtime::Container& container) {
  container.BindMethod<Logger<Category>>([](runtime::Container& from) {
    return std::make_unique<Logger<Category>>(from.Resolve<ILoggerFactoryDecorator>().GetLogger<Category>());
  });
}

struct LoggerInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace core
