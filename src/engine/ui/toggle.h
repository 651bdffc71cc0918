#pragma once

#include "engine/ui/pressable.h"
#include "runtime/observable.h"
#include "runtime/ref.h"

namespace engine {

/// A switch that a tap flips. It shows one node while on and another while off.
class Toggle final : public Pressable {
 public:
  bool IsOn() const { return _isOn; }
  void SetOn(bool on);
  /// Every change, by a tap or by `SetOn`; not the present value.
  runtime::Observable<bool> OnValueChanged() const { return _changes; }

 private:
  void Describe(Settings& setting) override;
  void OnTap() override { SetOn(!_isOn); }
  void RefreshLook() override;

  bool _isOn = false;
  runtime::Ref<Node> _on;
  runtime::Ref<Node> _off;
  runtime::Subject<bool> _changes;
};

}  // namespace engine
