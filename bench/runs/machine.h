#pragma once

#include <filesystem>
#include <map>
#include <ostream>

#include "platform/desktop.h"
#include "platform/temporary_folder.h"

namespace bench {

/// The game's real window, speakers and preferences, on a new player's folder. It can record what is drawn.
class Machine : private engine::ITextureLoader {
 public:
  Machine();

  const engine::AppSettings& Settings() const { return _settings; }
  platform::Desktop& GetDesktop() { return _desktop; }
  engine::Ports GetPorts();

  /// Appends a `RecordedFrame`.
  void Record(const engine::DrawList& list, std::ostream& recording) const;

 private:
  struct Page {
    std::weak_ptr<engine::ITexture> texture;
    std::string file;
  };

  std::shared_ptr<engine::ITexture> Load(const std::filesystem::path& file) override;

  platform::TemporaryFolder _data;
  engine::AppSettings _settings;
  platform::Desktop _desktop;
  std::map<const engine::ITexture*, Page> _pages;
};

}  // namespace bench
