/*
 * Turns game messages into calls on the audio service: phrases, taps, finds and episode ends
 * become one-shot clips, while entering the lobby or starting an episode changes the ambient
 * track. The handler for placements sorts messages by dynamic type first and by placement second.
 * Both music changes go through ChangeMusic, which fixes the order of pause, volume and play.
 */
#include "game/sound/message_sound_binder.h"

#include "core/messages/placements.h"
#include "game/dialogues/messages.h"
#include "game/sound/audio_clips.h"

namespace game::sound {
namespace {

constexpr float kFullVolume = 1;
constexpr std::string_view kLobbyMusic = "bg_lobby";
constexpr float kLobbyMusicVolume = 0.33f;

}  // namespace

void MessageSoundBinder::OnReceive(const core::IMessagePlacement& message) {
  using Game = core::Placements::Game;
  const std::string_view placement = message.Placement();
  // Type is tested before placement, so a phrase or a button action is not judged by its placement
  // as well. A new phrase cuts off the current one-shot before it plays; a stopped phrase only
  // cuts it off.
  if (const auto* phrase = dynamic_cast<const dialogues::MessagePhrase*>(&message)) {
    _audio.StopOneShot();
    if (!phrase->IsStopped) _audio.PlayOneShot(placement, kFullVolume);
  } else if (dynamic_cast<const core::IMessageActionButton*>(&message)) {
    _audio.PlayOneShot(AudioClipName::ButtonClick, kFullVolume);
  } else if (placement == Game::ItemFound) {
    _audio.PlayOneShot(AudioClipName::RightTap, kFullVolume);
  } else if (placement == Game::EpisodeCompleted || placement == Game::EpisodeTimeOut) {
    _audio.PlayOneShot(AudioClipName::Win, kFullVolume);
  }
}

void MessageSoundBinder::OnReceive(const episode::IEpisodeProgressionMessage& message) {
  // The ambient track is paused once the delay after completion has passed, not at completion
  // itself. Progression messages of other types fall through and change nothing.
  if (dynamic_cast<const episode::EpisodeCompletedAndDelayPassedMessage*>(&message))
    _audio.PauseAmbient();
  else if (const auto* started = dynamic_cast<const episode::EpisodeStartedMessage*>(&message))
    ChangeMusic(flow::MusicAddress(started->EpisodeSettings), kFullVolume);
}

void MessageSoundBinder::OnReceive(const DecorSoundMessage& message) {
  _audio.PlayOneShot(message.Placement(), kFullVolume);
}

void MessageSoundBinder::OnReceive(const flow::LobbyEntered&) { ChangeMusic(kLobbyMusic, kLobbyMusicVolume); }

void MessageSoundBinder::ChangeMusic(std::string_view audioClipName, float volume) {
  _audio.PauseAmbient();
  // The mixer runs beside us: started first, the new track could be heard at the old one's volume.
  _audio.SetAmbientVolume(volume);
  _audio.PlayAmbient(audioClipName);
}

}  // namespace game::sound
