#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "platform/desktop_device.h"
#include "platform/renderer.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace platform {

/// The game's window: it shows the engine's picture, and tells the engine what the player does.
class Window {
 public:
  /// Without a size it is fitted to the display. Throws a sentence for the player when there is no display.
  Window(const std::string& title, std::optional<glm::ivec2> size, DesktopDevice& device);

  engine::ITextureLoader& Textures() { return _renderer; }
  /// True once the player has closed it, or the process was sent SIGINT or SIGTERM.
  bool IsClosed() const { return _closed; }
  bool IsMinimised() const;

  /// Hands over the picture's size, the focus and all input since the last call.
  void ReadEvents(engine::Engine& engine);
  void WaitForEvent(int milliseconds);
  void Draw(const engine::DrawList& list) { _renderer.Draw(list, _viewport); }
  void Present() { _renderer.Present(); }

 private:
  struct Closer {
    void operator()(SDL_Window* window) const;
  };
  /// A touch device and one of its fingers.
  using FingerKey = std::pair<int64_t, int64_t>;

  void Handle(const SDL_Event& event, engine::Engine& engine);
  void HandleFinger(const SDL_TouchFingerEvent& finger, engine::Input& input);
  bool Press(int pointer, engine::Vec2 point, engine::Input& input);
  /// The picture's pixel at a point given as fractions of the window, or in the desktop's units.
  engine::Vec2 FromFractions(engine::Vec2 fractions) const;
  engine::Vec2 FromDesktopUnits(int x, int y) const;

  DesktopDevice& _device;
  std::unique_ptr<SDL_Window, Closer> _window;
  Renderer _renderer;
  Viewport _viewport;
  /// The fingers that are down; an index is a pointer ID.
  std::vector<std::optional<FingerKey>> _fingers;
  bool _closed = false;
};

}  // namespace platform
