/*
 * Fades an image between transparent and `_alpha` of its base colour. Both directions go through
 * `FadeTo`, which keeps the latest tween in `_tween`.
 */
#include "windows/darken.h"

#include "engine/scene/settings.h"
#include "engine/tweens.h"
#include "engine/ui/image.h"

using namespace engine;

namespace windows {

void Darken::Describe(Settings& setting) {
  setting("_baseColor", _baseColor);
  setting("_alpha", _alpha);
}

void Darken::OnInit() { _image = GetNode().GetOrAddComponent<Image>(); }

void Darken::AnimateShow(float duration) {
  _image->SetColor(_baseColor.WithAlpha(0));
  FadeTo(_alpha, duration);
}

void Darken::AnimateHide(float duration) {
  FadeTo(0, duration).OnComplete([this] { GetNode().Destroy(); });
}

runtime::Tween Darken::FadeTo(float alpha, float duration) {
  // Stops a fade still under way, so that two tweens don't write the image's colour at once.
  _tween.Kill();
  return _tween = TweenColor(Scope(), *_image, _baseColor.WithAlpha(alpha), duration);
}

}  // namespace windows
