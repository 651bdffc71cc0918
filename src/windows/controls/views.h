/*
 * Interfaces that let code drive labels and buttons without naming the components behind them.
 * Text and button views inherit `IViewBase` virtually, so a text button has one `Disposable` and
 * one `SetActive`, whichever side it is reached through.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/content/sprite.h"
#include "engine/math.h"
#include "runtime/observable.h"
#include "runtime/subscription.h"

namespace windows {

using LocalizationArguments = std::vector<std::string>;

class IViewBase {
 public:
  virtual ~IViewBase() = default;
  /// Ends with the view.
  virtual runtime::CompositeDisposable& Disposable() = 0;
  virtual void SetActive(bool active) = 0;
};

class IButtonView : public virtual IViewBase {
 public:
  virtual runtime::Observable<> OnClickExecute() const = 0;
  virtual void SetInteractable(bool interactable) = 0;
  virtual void SetButtonActive(bool active) = 0;
  virtual void SetButtonSprite(engine::SpritePtr sprite) = 0;
};

class ITextView : public virtual IViewBase {
 public:
  virtual void SetText(const std::string& text, bool isLocalized, const LocalizationArguments& arguments) = 0;
  // Forwards to the three-argument form with localization off and no arguments. A class that
  // overrides that form hides this one, so call it through `ITextView` or bring it in with a
  // `using` declaration.
  void SetText(const std::string& text) { SetText(text, false, {}); }
  virtual void SetTextColor(engine::Color color) = 0;
  virtual std::string CurrentText() const = 0;
};

class ITextButtonView : public ITextView, public IButtonView {};

/// A component beside a text button that changes its look while it cannot be pressed.
class IButtonInteractableBehavior {
 public:
  virtual ~IButtonInteractableBehavior() = default;
  virtual void SetInteractableDisplay(bool isInteractable, ITextButtonView& view) = 0;
};

}  // namespace windows
