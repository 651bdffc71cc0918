#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/enum_names.h"

namespace windows {

/// Both are sets of flags. A file gives one by its name, or several by the sum of their numbers.
enum class WindowSceneOwner { None = 0, Lobby = 1, Journey = 2, Game = 4, All = -1 };
enum class WindowGameSceneContext { None = 0, Classic = 1, All = -1 };

constexpr auto EnumNames(WindowSceneOwner) {
  using enum WindowSceneOwner;
  return std::to_array<runtime::EnumName<WindowSceneOwner>>(
      {{None, "None"}, {Lobby, "Lobby"}, {Journey, "Journey"}, {Game, "Game"}, {All, "All"}});
}
constexpr auto EnumNames(WindowGameSceneContext) {
  using enum WindowGameSceneContext;
  return std::to_array<runtime::EnumName<WindowGameSceneContext>>(
      {{None, "None"}, {Classic, "Classic"}, {All, "All"}});
}

/// Where a window is needed.
struct WindowRule {
  bool WithGame() const;
  void Describe(auto& member) {
    member("windowName", windowName);
    member("windowSceneOwner", windowSceneOwner);
    member("windowGameSceneContext", windowGameSceneContext);
  }

  /// Its class name, which is its address.
  std::string windowName;
  WindowSceneOwner windowSceneOwner{};
  WindowGameSceneContext windowGameSceneContext{};
};

struct WindowsRulesStaticData {
  void Describe(auto& member) { member("_windowsRules", WindowsRules); }

  std::vector<WindowRule> WindowsRules;
};

/// Selects windows' addresses, in the order of the rules.
class IWindowsAddressesProvider {
 public:
  using Addresses = std::vector<std::string>;

  virtual ~IWindowsAddressesProvider() = default;
  /// The windows owned by `All`.
  virtual Addresses GetCommonWindowsAddresses() const = 0;
  /// Without the common ones, unless `owner` is `All`.
  virtual Addresses GetWindowsAddressesFor(WindowSceneOwner owner) const = 0;
  /// With the common ones whose context matches.
  virtual Addresses GetWindowsAddressesForGameMode(WindowGameSceneContext context) const = 0;
};

class WindowsAddressesProvider final : public IWindowsAddressesProvider {
 public:
  explicit WindowsAddressesProvider(const WindowsRulesStaticData& rules) : _rules(rules) {}

  Addresses GetCommonWindowsAddresses() const override;
  Addresses GetWindowsAddressesFor(WindowSceneOwner owner) const override;
  Addresses GetWindowsAddressesForGameMode(WindowGameSceneContext context) const override;

 private:
  const WindowsRulesStaticData& _rules;
};

}  // namespace windows
