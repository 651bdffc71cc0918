/*
 * Declares the text views that view models are bound to, and a fade for buttons that cannot be
 * pressed. The views expose their own scope to a binding, so its subscriptions end with the
 * component. Text and state come in through the setters, while presses go out through
 * `OnClickExecute`.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "runtime/observable.h"
#include "runtime/ref.h"
#include "windows/controls/action_button.h"
#include "windows/controls/views.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace windows {

/// A button with a label, which reports its presses.
class TextButtonView final : public ActionButton, public ITextButtonView {
 public:
  engine::Text& Text() const { return *_textContent; }

  runtime::CompositeDisposable& Disposable() override { return Scope(); }
  void SetActive(bool active) override;

  // Hands out only the observable side; emitting stays with `Execute`.
  runtime::Observable<> OnClickExecute() const override { return _onClick; }
  void SetInteractable(bool interactable) override;
  void SetButtonActive(bool active) override;
  void SetButtonSprite(engine::SpritePtr sprite) override;

  using ITextView::SetText;
  // Declaring this override alone would hide the other `SetText` overloads of `ITextView`; the
  // `using` above keeps them callable.
  void SetText(const std::string& text, bool isLocalized, const LocalizationArguments& arguments) override;
  void SetTextColor(engine::Color color) override;
  std::string CurrentText() const override;

 private:
  void Describe(engine::Settings& setting) override;
  // Called by `ActionButton` on a press, after its message has been published, so subscribers hear
  // of the press second.
  void Execute() override { _onClick.Emit(); }

  runtime::Ref<engine::Text> _textContent;
  runtime::Subject<> _onClick;
};

// A label without a button. `SetText` does nothing while `_text` is unset.
class TextView final : public engine::Component, public ITextView {
 public:
  engine::Text& Text() const { return *_text; }
  engine::Color Color() const;

  runtime::CompositeDisposable& Disposable() override { return Scope(); }
  void SetActive(bool active) override;

  using ITextView::SetText;
  void SetText(const std::string& text, bool isLocalized, const LocalizationArguments& arguments) override;
  void SetTextColor(engine::Color color) override;
  std::string CurrentText() const override;

 private:
  void Describe(engine::Settings& setting) override;

  /// Shows the first argument in place of the text.
  bool _takeOnlyIcon = false;
  runtime::Ref<engine::Text> _text;
};

// Belongs on the same node as the `TextButtonView`, which looks there for an
// `IButtonInteractableBehavior` and calls it before it switches the button.
class ButtonInteractableBehaviorFade final : public engine::Component, public IButtonInteractableBehavior {
 public:
  void SetInteractableDisplay(bool isInteractable, ITextButtonView& view) override;

 private:
  void Describe(engine::Settings& setting) override;

  // Its alpha is set to 1 or 0.5, which affects whatever the group covers.
  runtime::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace windows
