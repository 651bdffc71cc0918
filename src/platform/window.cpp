/*
 * Opens the game's window and turns SDL's events into engine input. Construction connects to the
 * display, opens the window hidden, makes the renderer and only then shows the window. ReadEvents
 * refits the viewport before it drains the queue through Handle, because points are converted to
 * the picture's pixels with that viewport. Mouse and fingers both go through Press, which starts a
 * press only on the picture.
 */
#include "platform/window.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/quiet_stderr.h"

namespace platform {
namespace {

using namespace engine;

constexpr Vec2 kDesignSize{1080, 1920};
// The same 9:16 shape as the design, at a sixth of its size.
constexpr glm::ivec2 kSmallestSize{180, 320};
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;
constexpr float kAxisPerNotch = 0.1f;

void ConnectToDisplay() {
  // Each contact is to reach the engine once, as what it is.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that gives the window focus also arrives as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    // Lacking a display, SDL settles for a driver that shows nothing. That will do only when asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool blind = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    if (!blind || SDL_GetHint(SDL_HINT_VIDEODRIVER)) return;
    // Undoes the start here, as there is no window yet whose Closer would do it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  throw std::runtime_error("There is no display to open the game's window on.");
}

// The largest size of the design's shape that fits the allowed share of the first display. With
// 1920 by 1040 usable, the room is 1.6 designs wide but 0.4875 high, so the height decides: about
// 526 by 936. If the display cannot be measured, it is 540 by 960.
glm::ivec2 SizeForDisplay() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDesignSize / 2.f;
  const Vec2 room = Vec2(usable.w, usable.h) * kShareOfDisplay / kDesignSize;
  return kDesignSize * std::min(room.x, room.y);
}

/// Hidden, as making the renderer may replace the system's window with another.
SDL_Window* OpenHidden(const std::string& title, std::optional<glm::ivec2> wanted) {
  ConnectToDisplay();
  const glm::ivec2 size = wanted ? *wanted : SizeForDisplay();
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window)
    throw std::runtime_error(fmt::format("The game's window cannot be opened ({}).", SDL_GetError()));
  return window;
}

}  // namespace

// Balances the start of video in ConnectToDisplay, once the window that needs it is gone. The
// renderer is declared after the window, so it has already been destroyed.
void Window::Closer::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, std::optional<glm::ivec2> size, DesktopDevice& device)
    : _device(device), _window(OpenHidden(title, size)), _renderer(*_window) {
  SDL_SetWindowMinimumSize(_window.get(), kSmallestSize.x, kSmallestSize.y);
  SDL_StopTextInput();
  SDL_ShowWindow(_window.get());
}

bool Window::IsMinimised() const {
  return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::ReadEvents(Engine& engine) {
  // SDL_PeepEvents does not gather events itself. Gathering once, before the loop, also keeps a
  // steady stream of input from holding the frame here.
  SDL_PumpEvents();
  _viewport = Viewport::Fit(_renderer.WindowPixels());
  engine.GetScreen().size = _viewport.size;
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(event, engine);
}

// Given no event to fill in, SDL leaves the one that ends the wait in the queue, for ReadEvents.
void Window::WaitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void Window::Handle(const SDL_Event& event, Engine& engine) {
  Input& input = engine.GetInput();
  switch (event.type) {
    case SDL_QUIT:
      _closed = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocus(false);
      break;
    case SDL_RENDER_DEVICE_RESET:
      _renderer.ReloadTextures();
      break;
    case SDL_KEYDOWN:
      // Key repeats are skipped, so holding the key down goes back once.
      if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
        input.Back();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      const Vec2 point = FromDesktopUnits(event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN)
        Press(Input::kMouse, point, input);
      else
        input.Release(Input::kMouse, point);
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        input.Move(Input::kMouse, FromDesktopUnits(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      _device.SetHasMouse(true);
      // One full notch gives 0.1; a finer wheel may send part of a notch.
      input.Wheel(event.wheel.preciseY * kAxisPerNotch);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger, input);
      break;
    default:
      break;
  }
}

void Window::HandleFinger(const SDL_TouchFingerEvent& finger, Input& input) {
  // A touch pad's fingers have no place in the window; it drives the mouse.
  const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(finger.touchId);
  if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

  const FingerKey key(finger.touchId, finger.fingerId);
  const Vec2 point = FromFractions({finger.x, finger.y});
  // Gives the size of the list when nothing matches.
  const auto indexOf = [this](const std::optional<FingerKey>& slot) {
    return static_cast<int>(std::ranges::find(_fingers, slot) - _fingers.begin());
  };
  const int pointer = indexOf(key);
  if (pointer == std::ssize(_fingers)) {
    const int vacant = indexOf(std::nullopt);
    // A finger is taken on only when it goes down on the picture. One that lands beside it gets no
    // slot, so its later motion and release are ignored too.
    if (finger.type != SDL_FINGERDOWN || !Press(vacant, point, input)) return;
    if (vacant == std::ssize(_fingers)) _fingers.emplace_back();
    _fingers[vacant] = key;
  } else if (finger.type == SDL_FINGERUP) {
    input.Release(pointer, point);
    // The slot is emptied, not erased, so that the other fingers keep their pointer IDs. If 0
    // lifts while 1 is down, the next finger becomes 0.
    _fingers[pointer].reset();
  } else {
    input.Move(pointer, point);
  }
}

// Tells whether the press was accepted. The device learns of mouse or touch even from a press
// beside the picture.
bool Window::Press(int pointer, Vec2 point, Input& input) {
  const bool onPicture = Bounds{Vec2(0), _viewport.size}.Contains(point);
  if (onPicture) input.Press(pointer, point);
  _device.SetHasMouse(pointer == Input::kMouse);
  return onPicture;
}

// In a window 1000 pixels wide with the picture starting at 200, the fraction 0.5 gives 500 - 200
// = 300. Points left of the picture come out negative.
Vec2 Window::FromFractions(Vec2 fractions) const {
  return fractions * Vec2(_renderer.WindowPixels()) - Vec2(_viewport.left, 0);
}

// Goes through fractions because desktop units may be larger than pixels on a dense display. The
// size is held to at least 1 to avoid dividing by zero.
Vec2 Window::FromDesktopUnits(int x, int y) const {
  glm::ivec2 size(0);
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return FromFractions(Vec2(x, y) / Vec2(glm::max(size, 1)));
}

}  // namespace platform
