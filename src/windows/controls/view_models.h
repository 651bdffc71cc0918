#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/content/sprite.h"
#include "runtime/reactive_property.h"
#include "runtime/ref.h"
#include "windows/controls/views.h"

namespace windows {

class ButtonViewModel : public runtime::Trackable {
 public:
  void OnClick() const { _clicks.Emit(); }
  runtime::Observable<> OnClickExecute() const { return _clicks; }
  void SetButtonActive(bool active) { IsActive.Set(active); }
  void SetInteractable(bool interactable) { IsInteractable.Set(interactable); }
  void SetButtonSprite(engine::SpritePtr sprite) { ButtonSprite.Set(std::move(sprite)); }
  void Reset();

  runtime::ReactiveProperty<bool> IsActive{false};
  runtime::ReactiveProperty<bool> IsInteractable{true};
  /// None leaves the button's own.
  runtime::ReactiveProperty<engine::SpritePtr> ButtonSprite;

 private:
  runtime::Subject<> _clicks;
};

class TextViewModel : public runtime::Trackable {
 public:
  void Reset();

  runtime::ReactiveProperty<bool> IsActive{false};
  /// An empty text leaves the label as it is.
  runtime::ReactiveProperty<std::string> Text;
  std::optional<LocalizationArguments> LocalizationArgs;
  bool IsLocalized = false;
};

/// Connects views to view models. A binding ends with whichever of the two goes first.
struct Binder {
  static void Bind(ITextView& view, TextViewModel& viewModel);
  static void Bind(IButtonView& view, ButtonViewModel& viewModel);
};

}  // namespace windows
