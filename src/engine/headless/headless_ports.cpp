/*
 * Implements the ports without a network, graphics or sound, for runs that look at what was asked
 * of them. The device's time is moved by hand, requests fail at the next Poll, and loading checks
 * only that the file is there. Calls leave their traces in fields such as requestedUrls, writes
 * and started.
 */
#include "engine/headless/headless_ports.h"

#include <stdexcept>

namespace engine {
namespace {

struct NamedSound final : ISound {
  std::string name;
  // A share in the audio port's _counter, whose use count thus rises by one for each sound alive.
  std::shared_ptr<void> counted;
};

// Works only for sounds that RecordingAudio::Load has made, as the cast is unchecked.
const std::string& NameOf(const ISound& sound) { return static_cast<const NamedSound&>(sound).name; }

void RequireFile(const std::filesystem::path& file) {
  if (!std::filesystem::is_regular_file(file)) throw std::runtime_error(file.string() + " is missing");
}

}  // namespace

void ManualDevice::Advance(double seconds) {
  // Rounds to the nearest tick; a cast would cut off the fraction and fall behind over many small
  // steps.
  now += std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

void MemoryPreferences::Set(const std::string& key, Value value) {
  // Thrown before anything changes, so the values and the count of writes stay as they were.
  if (failWrites) throw std::runtime_error("The disk is full");
  values[key] = std::move(value);
  ++writes;
}

runtime::Subscription OfflineHttp::Get(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
  requestedUrls.push_back(std::move(request.url));
  return _pending.Subscribe(std::move(onDone));
}

void OfflineHttp::Poll() {
  // The waiting requests are taken out first, so one made from a callback waits for the next Poll.
  if (_pending.HasObservers())
    std::exchange(_pending, {}).Emit({HttpFailure::CannotConnect, "There is no network"});
}

std::shared_ptr<ITexture> TextureFiles::Load(const std::filesystem::path& file) {
  RequireFile(file);
  const auto texture = std::make_shared<TextureFile>();
  texture->file = file;
  texture->counted = _counter;
  return texture;
}

std::shared_ptr<ISound> RecordingAudio::Load(const std::filesystem::path& file, std::string name) {
  RequireFile(file);
  const auto sound = std::make_shared<NamedSound>();
  sound->name = std::move(name);
  sound->counted = _counter;
  return sound;
}

void RecordingAudio::PlayOneShot(std::shared_ptr<ISound> sound, float) { started.push_back(NameOf(*sound)); }

void RecordingAudio::PlayMusic(std::shared_ptr<ISound> sound) {
  // Music joins the same list as the one-shots, which keeps the order in which they all started.
  music = started.emplace_back(NameOf(*sound));
  musicPlaying = true;
}

}  // namespace engine
