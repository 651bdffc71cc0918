/*
 * Passes what a binding sets on a view on to the engine's text, button and canvas group. The
 * objects to change come from the settings read in `Describe`. The two text views treat
 * localization arguments differently: the button's label ignores them, while `TextView` can show
 * the first in place of the text.
 */
#include "windows/controls/text_views.h"

#include <utility>

#include "engine/scene/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace engine;

namespace windows {

void TextButtonView::Describe(Settings& setting) {
  // Keeps the base's "_button" setting, which this override would otherwise lose.
  ActionButton::Describe(setting);
  setting("_textContent", _textContent);
}

void TextButtonView::SetActive(bool active) { GetNode().SetActive(active); }

void TextButtonView::SetInteractable(bool interactable) {
  // The behavior is optional and only changes the look; the button itself is switched in either
  // case.
  if (auto* behavior = GetNode().GetComponent<IButtonInteractableBehavior>())
    behavior->SetInteractableDisplay(interactable, *this);
  Button().SetInteractable(interactable);
}

// Acts on the button's node, which can be another than the view's own when "_button" is set;
// `SetActive` switches the latter.
void TextButtonView::SetButtonActive(bool active) { Button().GetNode().SetActive(active); }

void TextButtonView::SetButtonSprite(SpritePtr sprite) { Button().SetSprite(std::move(sprite)); }

void TextButtonView::SetText(const std::string& text, bool, const LocalizationArguments&) {
  _textContent->SetText(text);
}

void TextButtonView::SetTextColor(Color color) { _textContent->SetColor(color); }

std::string TextButtonView::CurrentText() const { return _textContent->GetText(); }

void TextView::Describe(Settings& setting) {
  setting("_takeOnlyIcon", _takeOnlyIcon);
  setting("_text", _text);
}

Color TextView::Color() const { return _text->GetColor(); }

void TextView::SetActive(bool active) { GetNode().SetActive(active); }

void TextView::SetText(const std::string& text, bool, const LocalizationArguments& arguments) {
  // With `_takeOnlyIcon` and the arguments {"5", "x"} the label shows "5". Without arguments it
  // keeps what it showed before.
  if (!_text) return;
  if (!_takeOnlyIcon)
    _text->SetText(text);
  else if (!arguments.empty())
    _text->SetText(arguments.front());
}

// `Color` needs its namespace here: inside the class the plain name means the method.
void TextView::SetTextColor(engine::Color color) { _text->SetColor(color); }

std::string TextView::CurrentText() const { return _text->GetText(); }

void ButtonInteractableBehaviorFade::Describe(Settings& setting) { setting("_canvasGroup", _canvasGroup); }

void ButtonInteractableBehaviorFade::SetInteractableDisplay(bool isInteractable, ITextButtonView&) {
  _canvasGroup->SetAlpha(isInteractable ? 1 : 0.5f);
}

}  // namespace windows
