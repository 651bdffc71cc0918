/*
 * Implements the engine's port interfaces in memory: much of what the engine asks for lands in
 * public fields, which a caller can read afterwards or set beforehand to steer the answers.
 * HeadlessPorts owns one port of each kind and lends them out by reference through Ports, so it
 * has to outlive whoever uses them. The texture and audio ports also tell, from the use count of a
 * shared counter, how many holders besides themselves remain.
 */
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/ports/ports.h"
#include "runtime/observable.h"

// Ports that touch no machine, for running the game without a window. The game itself links none of this.
namespace engine {

/// Its clock stands still until it is moved.
class ManualDevice final : public IDevice {
 public:
  std::chrono::system_clock::time_point Now() const override { return now; }
  OperatingSystem System() const override { return system; }
  bool HasMouse() const override { return hasMouse; }
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

  void Advance(double seconds);

  // Starts at a fixed moment, so results that depend on the date do not change from one run to the
  // next.
  std::chrono::system_clock::time_point now{std::chrono::seconds(1'800'000'000)};
  OperatingSystem system = OperatingSystem::Desktop;
  bool hasMouse = true;
  int targetFrameRate = 0;
  std::vector<std::string> openedUrls;
};

class MemoryPreferences final : public IPreferences {
 public:
  std::optional<std::string> GetString(const std::string& key) override { return Get<std::string>(key); }
  std::optional<int> GetInt(const std::string& key) override { return Get<int>(key); }
  void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
  void SetInt(const std::string& key, int value) override { Set(key, value); }
  // Erasing an absent key does nothing.
  void DeleteKey(const std::string& key) override { values.erase(key); }

  using Value = std::variant<std::string, int>;
  // One map serves both types, so a key holds either a string or an int, and not one of each.
  std::map<std::string, Value> values;
  /// Makes every write throw, as a full disk does.
  bool failWrites = false;
  int writes = 0;

 private:
  template <class T>
  std::optional<T> Get(const std::string& key) const {
    const auto found = values.find(key);
    // `get_if` gives null rather than throwing when the other type is stored: a key that holds the
    // int 5 reads as absent through GetString.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
  }
  void Set(const std::string& key, Value value);
};

/// Every request fails to connect.
class OfflineHttp final : public IHttpClient {
 public:
  runtime::Subscription Get(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override;
  void Poll() override;

  std::vector<std::string> requestedUrls;

 private:
  runtime::Subject<HttpResponse> _pending;
};

/// Remembers where its pixels are, and reads nothing.
struct TextureFile final : ITexture {
  std::filesystem::path file;
  std::shared_ptr<void> counted;
};

class TextureFiles final : public ITextureLoader {
 public:
  std::shared_ptr<ITexture> Load(const std::filesystem::path& file) override;
  // The loader's own reference is taken off: with three other holders the use count is 4 and the
  // result 3.
  long LiveCount() const { return _counter.use_count() - 1; }

 private:
  // The char is never read; it is there to be counted. An empty pointer would not do, as its use
  // count is 0 and LiveCount would return -1.
  std::shared_ptr<void> _counter = std::make_shared<char>();
};

/// Notes what it is asked to play.
class RecordingAudio final : public IAudioOutput {
 public:
  std::shared_ptr<ISound> Load(const std::filesystem::path& file, std::string name) override;
  void PlayOneShot(std::shared_ptr<ISound> sound, float volume) override;
  void StopOneShots() override { ++oneShotStops; }
  void SetOneShotsMuted(bool muted) override { oneShotsMuted = muted; }
  void PlayMusic(std::shared_ptr<ISound> sound) override;
  // Leaves `music` as it is, so the name can still be read after a pause.
  void PauseMusic() override { musicPlaying = false; }
  bool IsMusicPlaying() const override { return musicPlaying; }
  void SetMusicVolume(float volume) override { musicVolume = volume; }
  void SetMusicMuted(bool muted) override { musicMuted = muted; }

  long LiveCount() const { return _counter.use_count() - 1; }

  /// The names of the one-shots and the music started, in order.
  std::vector<std::string> started;
  std::string music;
  bool musicPlaying = false;
  float musicVolume = 1;
  bool musicMuted = false;
  bool oneShotsMuted = false;
  int oneShotStops = 0;

 private:
  std::shared_ptr<void> _counter = std::make_shared<char>();
};

class MemoryNotifications final : public INotificationCenter {
 public:
  void Initialize() override {}
  void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
  // Nothing fires here: an entry stays, even past its fireTime, until it is cancelled or replaced
  // by one of the same ID.
  void Schedule(const Notification& notification) override { scheduled[notification.id] = notification; }
  void CancelScheduled(int id) override { scheduled.erase(id); }
  // Nothing is ever shown, so there is nothing to take back.
  void CancelShown(int) override {}
  void CancelAll() override { scheduled.clear(); }
  // Grants at once, without passing through Pending, and overwrites even a Denied that a caller
  // has set.
  void RequestPermission() override { permission = NotificationPermission::Allowed; }
  NotificationPermission Permission() const override { return permission; }

  std::vector<NotificationChannel> channels;
  std::map<int, Notification> scheduled;
  NotificationPermission permission = NotificationPermission::NotRequested;
};

struct HeadlessPorts {
  /// With a real store or client in place of ours, where one is given.
  Ports Get(IPreferences* realPreferences = nullptr, IHttpClient* realHttp = nullptr) {
    // The order has to follow the fields of Ports. They are references, into this object or to the
    // ports passed in, so those must outlive the result too.
    return {device,
            realPreferences ? *realPreferences : preferences,
            realHttp ? *realHttp : http,
            textures,
            audio,
            notifications};
  }

  ManualDevice device;
  MemoryPreferences preferences;
  OfflineHttp http;
  TextureFiles textures;
  RecordingAudio audio;
  MemoryNotifications notifications;
};

}  // namespace engine
