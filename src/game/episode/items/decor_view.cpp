/*
 * Plays a decoration's animation on a tap, one run at a time. Each run that starts calls
 * OnAnimBegin, where the variant with sound publishes its ID and entity.
 */
#include "game/episode/items/decor_view.h"

#include "engine/scene/settings.h"
#include "game/episode/items/tap_animation.h"

namespace game::episode {

void DecorViewInteractableBase::OnStart() {
  TapsHandler().Clicked().Subscribe(Scope(), [this] { OnClicked(); });
}

void DecorViewInteractableBase::OnClicked() {
  if (_isPlaying) return;
  AnimatorOf(*this).Play(TapAnimationName);
  OnAnimBegin();
  _isPlaying = true;
  // Has to follow Play, since it waits for the clip that is current at this point.
  AfterCurrentClip(*this, [this] { _isPlaying = false; });
}

void DecorViewInteractableWithSound::Describe(engine::Settings& setting) {
  TappableView::Describe(setting);
  setting("entity", _entity);
}

void DecorViewInteractableWithSound::OnAnimBegin() {
  _broker->Publish(MessageInteractableSoundTapped(ID(), _entity));
}

}  // namespace game::episode
