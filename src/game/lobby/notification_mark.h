#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "runtime/subscription.h"
#include "runtime/tween.h"

namespace game::lobby {

/// An attention mark: it plays for as long as its node is shown.
class NotificationMarkView : public engine::Component {
 public:
  virtual void OnNotifyStart() = 0;
  virtual void OnNotifyEnd() = 0;
  /// Ends the mark for good, node and all.
  virtual void Destroy() { ForceDestroy(); }
  void ForceDestroy() { GetNode().Destroy(); }

 private:
  void OnEnable() final { OnNotifyStart(); }
  void OnDisable() final { OnNotifyEnd(); }
};

/// A mark whose picture pops in, bounces now and then, and pops out.
class UINavigationButtonAlertView final : public NotificationMarkView {
 public:
  void OnNotifyStart() override;
  void OnNotifyEnd() override;
  void Destroy() override;

  /// One bounce now.
  void AttractAttention() { PlayBounceJump(); }
  /// Cuts the running animation off where it is.
  void StopAttention();
  void SetActive(bool active) { GetNode().SetActive(active); }

 private:
  using Reset = void (UINavigationButtonAlertView::*)();

  void Describe(engine::Settings& setting) override;
  void OnInit() override;
  void PlayBounceJump();
  /// Runs `reset` only when there was a sequence to replace.
  runtime::Sequence CreateSequence(Reset reset);
  void ResetPosition() { _alertImage->SetLocalPosition(_restPosition); }
  void ResetScale() { _alertImage->SetLocalScale(engine::Vec2(0)); }

  runtime::Ref<engine::Node> _alertImage;

  engine::Vec2 _restPosition{0};
  /// Also held once it has run to its end.
  std::optional<runtime::Sequence> _sequence;
  runtime::WeakSubscription _bounceTimer;
};

}  // namespace game::lobby
