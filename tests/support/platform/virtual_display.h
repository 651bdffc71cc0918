#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/pixel_file.h"
#include "support/platform/child_process.h"

namespace support {

/// An X server without a monitor. While it lives it is the display of this process and of those it starts.
/// It has no window manager.
class VirtualDisplay {
 public:
  static constexpr glm::ivec2 kSize{1280, 1024};

  VirtualDisplay();
  ~VirtualDisplay();

  /// Runs xdotool to its end, and gives what it printed. Throws when it fails.
  std::string Xdotool(std::vector<std::string> arguments) const;
  /// Waits for the game's window, puts it in the top left corner, and gives its ID.
  std::string AwaitWindow() const;
  void Click(glm::ivec2 point) const;
  /// Asks the window to close, as a window manager does for the button in its title bar.
  void Close(const std::string& window) const;
  /// What a monitor would show in its top left corner.
  platform::Pixels Grab(glm::ivec2 size) const;

 private:
  TempFolder _folder;
  ChildProcess _server;
};

}  // namespace support
