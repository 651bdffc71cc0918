#include "support/platform/virtual_display.h"

#include <X11/Xlib.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "support/platform/pump_until.h"

/// LeakSanitizer reads this in a test program that uses a display. SDL drops an error of the session bus,
/// and the graphics driver is unloaded with memory still in hand.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:<unknown module>\n"; }

namespace support {
namespace {

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-nolisten", "tcp", "-fbdir",
               _folder.Path(), "-screen", "0", fmt::format("{}x{}x24", kSize.x, kSize.y)}) {
  const auto isReady = [this] { return _server.Output().ends_with('\n'); };
  if (!PumpUntil([] {}, [&] { return isReady() || _server.HasEnded(); }) || !isReady())
    throw std::runtime_error("Xvfb does not start: " + _server.Errors());
  setenv("DISPLAY", (":" + FirstLine(_server.Output())).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string suppressions = _folder.Write("leaks", __lsan_default_suppressions());
  setenv("LSAN_OPTIONS", ("print_suppressions=0:suppressions=" + suppressions).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
  for (const char* variable : {"DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "LSAN_OPTIONS"})
    unsetenv(variable);
}

std::string VirtualDisplay::Xdotool(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  ChildProcess xdotool(std::move(arguments));
  if (xdotool.Wait() != 0) throw std::runtime_error("xdotool failed: " + xdotool.Errors());
  return xdotool.Output();
}

std::string VirtualDisplay::AwaitWindow() const {
  // A search fails when a window closes under it, as those do that SDL opens to try out the graphics.
  std::string window;
  const auto search = [&] {
    ChildProcess xdotool({"xdotool", "search", "--onlyvisible", "--name", "^Trinket Trail$"});
    if (xdotool.Wait() == 0) window = FirstLine(xdotool.Output());
  };
  if (!PumpUntil(search, [&] { return !window.empty(); }))
    throw std::runtime_error("The game opens no window");
  Xdotool({"windowmove", window, "0", "0"});
  return window;
}

void VirtualDisplay::Click(glm::ivec2 point) const {
  Xdotool({"mousemove", std::to_string(point.x), std::to_string(point.y), "click", "1"});
}

void VirtualDisplay::Close(const std::string& window) const {
  const std::unique_ptr<Display, decltype(&XCloseDisplay)> connection(XOpenDisplay(nullptr), XCloseDisplay);
  if (!connection) throw std::runtime_error("The display does not answer: " + _server.Errors());
  XEvent event{};
  XClientMessageEvent& message = event.xclient;
  message.type = ClientMessage;
  message.window = std::stoul(window);
  message.message_type = XInternAtom(connection.get(), "WM_PROTOCOLS", False);
  message.format = 32;
  message.data.l[0] = static_cast<long>(XInternAtom(connection.get(), "WM_DELETE_WINDOW", False));
  XSendEvent(connection.get(), message.window, False, NoEventMask, &event);
}

platform::Pixels VirtualDisplay::Grab(glm::ivec2 size) const {
  // The file ends with the pixels, each as blue, green, red and a spare byte.
  const std::string file = _folder.Read("Xvfb_screen0");
  const size_t first = file.size() - size_t{4} * kSize.x * kSize.y;
  platform::Pixels picture{size.x, size.y};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      for (const int channel : {2, 1, 0})
        picture.rgba.push_back(file.at(first + (y * kSize.x + x) * 4 + channel));
      picture.rgba.push_back(255);
    }
  }
  return picture;
}

}  // namespace support
