/*
 * Connects view models to views: values flow from model to view, clicks flow back. The
 * subscriptions are kept in the view's `Disposable()`.
 */
#include "windows/controls/view_models.h"

#include "runtime/log.h"

using namespace runtime;

namespace windows {

void ButtonViewModel::Reset() {
  IsActive.Set(false);
  IsInteractable.Set(true);
  // `Bind` skips a null sprite, so a bound view keeps its last one.
  ButtonSprite.Set(nullptr);
}

void TextViewModel::Reset() {
  IsActive.Set(false);
  Text.Set({});
  LocalizationArgs.reset();
  IsLocalized = false;
}

void Binder::Bind(ITextView& view, TextViewModel& viewModel) {
  // Only `Text` is observed. The localization flag and arguments are read when it emits, so they
  // have to be set before it.
  viewModel.Text.Subscribe(view.Disposable(), [&view, &viewModel](const std::string& text) {
    if (text.empty()) return;
    LogFailures([&] {
      view.SetText(text, viewModel.IsLocalized, viewModel.LocalizationArgs.value_or(LocalizationArguments()));
    });
  });
}

void Binder::Bind(IButtonView& view, ButtonViewModel& viewModel) {
  CompositeDisposable& owner = view.Disposable();
  viewModel.IsActive.Subscribe(owner, [&view](bool active) { view.SetButtonActive(active); });
  viewModel.IsInteractable.Subscribe(owner,
                                     [&view](bool interactable) { view.SetInteractable(interactable); });
  // Holds the model through a `Ref`, so a click after the model is gone does nothing.
  view.OnClickExecute().Subscribe(owner, [target = Ref(viewModel)] {
    if (target) target->OnClick();
  });
  viewModel.ButtonSprite.Subscribe(owner, [&view](const engine::SpritePtr& sprite) {
    if (sprite) view.SetButtonSprite(sprite);
  });
}

}  // namespace windows
