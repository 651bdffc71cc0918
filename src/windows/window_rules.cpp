/*
 * Picks window addresses out of the rules by comparing flag sets. The public queries differ only
 * in the condition they give to `Select`, which keeps the order of the rules and any duplicates.
 */
#include "windows/window_rules.h"

namespace windows {
namespace {

using Addresses = IWindowsAddressesProvider::Addresses;

// True when the sets share a bit. A rule with 3 (Lobby and Journey) matches Journey, 2; `All` is
// -1, every bit set, and matches anything but `None`.
template <class Flags>
bool Overlap(Flags a, Flags b) {
  return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

// Compares for equality: a rule with 7 names all three scenes but is not common.
bool IsCommon(const WindowRule& rule) { return rule.windowSceneOwner == WindowSceneOwner::All; }

Addresses Select(const WindowsRulesStaticData& rules, auto isSelected) {
  Addresses addresses;
  for (const WindowRule& rule : rules.WindowsRules)
    if (isSelected(rule)) addresses.push_back(rule.windowName);
  return addresses;
}

}  // namespace

bool WindowRule::WithGame() const { return Overlap(windowSceneOwner, WindowSceneOwner::Game); }

Addresses WindowsAddressesProvider::GetCommonWindowsAddresses() const { return Select(_rules, IsCommon); }

Addresses WindowsAddressesProvider::GetWindowsAddressesFor(WindowSceneOwner owner) const {
  if (owner == WindowSceneOwner::All) return GetCommonWindowsAddresses();
  return Select(_rules, [&](const WindowRule& rule) {
    return !IsCommon(rule) && Overlap(rule.windowSceneOwner, owner);
  });
}

Addresses WindowsAddressesProvider::GetWindowsAddressesForGameMode(WindowGameSceneContext context) const {
  return Select(_rules, [&](const WindowRule& rule) {
    // `All` contains the Game bit, so common windows pass `WithGame` and are then filtered by
    // context like the rest.
    return rule.WithGame() && Overlap(rule.windowGameSceneContext, context);
  });
}

}  // namespace windows
