/*
 * Derives the image's look and the label's place from the button's state. RefreshLook finds the
 * face that belongs to the sprite and hands the image a substitute sprite and tint through
 * SetLook, apart from the sprite given to SetSprite.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/scene/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color kPressedTint{0.86f, 0.86f, 0.86f, 1};

}  // namespace

void Button::Face::Describe(Settings& setting) {
  setting("Sprite", sprite);
  setting("Pressed", pressed);
  setting("LabelOutline", labelOutline);
}

void Button::Describe(Settings& setting) {
  Pressable::Describe(setting);
  setting("Image", _image);
  setting("Label", _label);
  setting("Faces", _faces);
  setting("DisabledSprite", _disabledSprite);
  setting("DisabledTint", _disabledTint);
  setting("Sink", _sink);
}

Image* Button::TargetImage() const { return _image ? _image.Get() : GetNode().GetComponent<Image>(); }

void Button::SetSprite(SpritePtr sprite) {
  if (Image* image = TargetImage()) image->SetSprite(std::move(sprite));
  RefreshLook();
}

// Compares pointers, not contents. The result points into `_faces`, and is null for a sprite
// without an entry.
const Button::Face* Button::FaceOf(const SpritePtr& sprite) const {
  const auto face = std::ranges::find(_faces, sprite, &Face::sprite);
  return face == _faces.end() ? nullptr : &*face;
}

void Button::RefreshLook() {
  Image* image = TargetImage();
  if (!image) return;
  const Face* face = FaceOf(!IsInteractable() && _disabledSprite ? _disabledSprite : image->GetSprite());
  const bool showsPressedFace = IsPressed() && face && face->pressed;
  if (!IsInteractable())
    image->SetLook(_disabledSprite, _disabledSprite ? Color::White() : _disabledTint);
  else if (showsPressedFace)
    image->SetLook(face->pressed, Color::White());
  else
    image->SetLook(nullptr, IsPressed() ? kPressedTint : Color::White());

  if (!_label) return;
  // A face without an outline leaves the label's present one in place.
  if (face && face->labelOutline) _label->SetOutline(face->labelOutline);
  SetSunk(showsPressedFace);
}

void Button::SetSunk(bool sunk) {
  // Moves the label only when the state changes, so repeated refreshes do not add up: with a sink
  // of 6, y goes from 40 to 34 and back to 40. The caller has checked `_label`.
  if (sunk == std::exchange(_sunk, sunk)) return;
  Node& label = _label->GetNode();
  label.SetLocalPosition(label.LocalPosition() + Vec2(0, sunk ? -_sink : _sink));
}

}  // namespace engine
