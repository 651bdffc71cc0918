/*
 * Declares a receiver for four message types that answers them by driving one audio service. The
 * base class takes the broker, and the handlers are private overrides, so messages arrive through
 * the base and not by direct calls on this class.
 */
#pragma once

#include <string_view>

#include "core/messages/message_receiver.h"
#include "game/episode/messages.h"
#include "game/flow/game_states.h"
#include "game/progress/items/item_configs.h"
#include "game/sound/audio_service.h"

namespace game::sound {

using DecorSoundMessage = core::IMessageSoundWithParams<progress::DecorInteractableEntity>;

/// The one place that says what each of the game's events sounds like.
class MessageSoundBinder final
    : public core::MessageReceiver<core::IMessagePlacement, episode::IEpisodeProgressionMessage,
                                   DecorSoundMessage, flow::LobbyEntered> {
 public:
  MessageSoundBinder(core::IMessageBrokerService& broker, IAudioService& audio)
      : MessageReceiver(broker), _audio(audio) {}

 private:
  void OnReceive(const core::IMessagePlacement& message) override;
  void OnReceive(const episode::IEpisodeProgressionMessage& message) override;
  void OnReceive(const DecorSoundMessage& message) override;
  void OnReceive(const flow::LobbyEntered& message) override;
  void ChangeMusic(std::string_view audioClipName, float volume);

  // Held by reference, so the service must outlive the binder.
  IAudioService& _audio;
};

}  // namespace game::sound
