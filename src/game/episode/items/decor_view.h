#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/messages/message_broker.h"
#include "game/episode/items/tappable_view.h"
#include "game/progress/items/item_configs.h"

namespace game::episode {

/// A component whose sound has to be loaded with its episode.
class ISoundPlayable {
 public:
  virtual ~ISoundPlayable() = default;
  virtual const std::string& SoundAssetAddress() const = 0;
};

/// The placement is the decoration's ID, which is also its sound's address.
class MessageInteractableSoundTapped final
    : public core::IMessageSoundWithParams<progress::DecorInteractableEntity> {
 public:
  MessageInteractableSoundTapped(std::string placement, progress::DecorInteractableEntity param)
      : _placement(std::move(placement)), _param(param) {}

  std::string_view Placement() const override { return _placement; }
  const progress::DecorInteractableEntity& Param() const override { return _param; }

 private:
  std::string _placement;
  progress::DecorInteractableEntity _param;
};

/// Plays its tap animation when tapped, and ignores taps until that is over.
class DecorViewInteractableBase : public TappableView {
 protected:
  virtual void OnAnimBegin() = 0;

 private:
  void OnStart() override;
  void OnClicked();

  bool _isPlaying = false;
};

class DecorViewInteractableWithSound final : public DecorViewInteractableBase, public ISoundPlayable {
 public:
  const std::string& SoundAssetAddress() const override { return ID(); }
  progress::DecorInteractableConfig DecorInteractableConfig() const { return {ID(), _entity}; }

 private:
  void Describe(engine::Settings& setting) override;
  void OnAnimBegin() override;

  progress::DecorInteractableEntity _entity = progress::DecorInteractableEntity::Animal;
  engine::Injected<core::IMessageBrokerService> _broker{this};
};

}  // namespace game::episode
