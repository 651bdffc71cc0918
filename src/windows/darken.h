#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"
#include "runtime/ref.h"
#include "runtime/tween.h"

namespace engine {
class Image;
}

namespace windows {

/// Dims whatever lies under a window and keeps touches from it.
class Darken final : public engine::Component {
 public:
  void AnimateShow(float duration);
  /// Destroys its node when the fade ends.
  void AnimateHide(float duration);

 private:
  void Describe(engine::Settings& setting) override;
  void OnInit() override;
  runtime::Tween FadeTo(float alpha, float duration);

  engine::Color _baseColor = engine::Color::Black();
  float _alpha = 0.7f;
  runtime::Ref<engine::Image> _image;
  runtime::Tween _tween;
};

}  // namespace windows
