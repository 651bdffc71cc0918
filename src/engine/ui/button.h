#pragma once

#include <optional>
#include <vector>

#include "engine/content/sprite.h"
#include "engine/ui/pressable.h"
#include "runtime/observable.h"
#include "runtime/ref.h"

namespace engine {

class Image;
class Text;

/// Reports taps, and gives its image a pressed and a disabled look: another sprite where its settings
/// name one, else a darker tint.
class Button final : public Pressable {
 public:
  runtime::Observable<> OnClick() const { return _clicks; }

  /// The one its settings name, else the one on its node; may be null.
  Image* TargetImage() const;
  /// Changes the image's sprite together with the look that goes with it.
  void SetSprite(SpritePtr sprite);

 private:
  /// What goes with one sprite.
  struct Face {
    void Describe(Settings& setting);

    SpritePtr sprite;
    SpritePtr pressed;
    std::optional<Color> labelOutline;
  };

  void Describe(Settings& setting) override;
  void OnTap() override { _clicks.Emit(); }
  void RefreshLook() override;
  const Face* FaceOf(const SpritePtr& sprite) const;
  void SetSunk(bool sunk);

  runtime::Ref<Image> _image;
  runtime::Ref<Text> _label;
  std::vector<Face> _faces;
  SpritePtr _disabledSprite;
  Color _disabledTint{0.72f, 0.72f, 0.72f, 1};
  /// How far the label goes down with a pressed face.
  float _sink = 0;

  bool _sunk = false;
  runtime::Subject<> _clicks;
};

}  // namespace engine
