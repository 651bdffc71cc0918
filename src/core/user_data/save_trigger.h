#pragma once

#include "runtime/observable.h"

namespace runtime {
class Container;
}

namespace core {

/// Whoever changes a saved model asks for a save right after. Requests are merged: the whole document
/// is written once a frame has passed without one, and at once when the game loses focus or quits.
/// A write that fails is logged and tried again on the next of these occasions.
class ISaveTriggerProvider {
 public:
  virtual ~ISaveTriggerProvider() = default;
  /// Also asks for a cloud save.
  virtual void RequestSave() = 0;
  virtual void RequestSaveLocal() = 0;
};

class ISaveTriggerObserver {
 public:
  virtual ~ISaveTriggerObserver() = default;
  /// The document has been written.
  virtual runtime::Observable<> OnSaveRequested() const = 0;
  /// Follows `OnSaveRequested` when any of the merged requests asked for a cloud save.
  virtual runtime::Observable<> OnSaveCloudRequested() const = 0;
};

/// Run by `UserDataInstaller`.
struct SaveTriggerInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace core
