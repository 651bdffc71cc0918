/*
 * Helpers for tests of windows on an engine rig: they add the window code to the rig, tell which
 * windows are open, reach into the topmost one, and measure a tree for layout faults.
 * InstallWindows has to run before the helpers that ask the rig for the windows service. The
 * readers take the tree as it stands at the call, so a test first lets moving windows settle.
 */
#include "support/windows/window_services.h"

#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "windows/components.h"
#include "windows/installer.h"
#include "windows/windows_service.h"

using namespace engine;

namespace support {
namespace {

constexpr float kThumb = 110;

// Grows the outer box by two about its centre, so one unit may stick out on each side: 0 to 100
// accepts -1 to 101. For upright boxes the two opposite corners are enough.
bool Fits(const Bounds& inner, const Bounds& outer) {
  const Bounds lenient = Bounds::Around(outer.Center(), outer.Size() + 2.f);
  return lenient.Contains(inner.min) && lenient.Contains(inner.max);
}

}  // namespace

void InstallWindows(EngineRig& rig) {
  windows::RegisterComponents(rig.Engine().Components());
  rig.Project().Install<windows::WindowsServiceInstaller>();
}

void SettleWindows(EngineRig& rig) { rig.Seconds(1); }

std::vector<std::string> OpenWindowNames(EngineRig& rig) {
  std::vector<std::string> names;
  for (const auto* window : rig.Get<windows::IWindowsService>().OpenWindows())
    names.emplace_back(window->ClassName());
  return names;
}

Node& WindowNode(EngineRig& rig, const std::string& path) {
  // Windows below the topmost are not searched. No open window and an unknown path end in the same
  // error.
  const auto* window = rig.Get<windows::IWindowsService>().TopmostWindow();
  Node* node = window ? window->GetNode().Find(path) : nullptr;
  if (!node) throw std::runtime_error("No open window has the node " + path);
  return *node;
}

std::vector<std::string> ShownTexts(const Node& root) {
  std::vector<std::string> texts;
  for (const Text* text : root.GetComponentsInChildren<Text>())
    if (text->IsActiveAndEnabled()) texts.push_back(text->PlainText());
  return texts;
}

std::vector<std::string> LayoutFaults(EngineRig& rig, const Node& root) {
  std::vector<std::string> faults;
  const Bounds screen{Vec2(0), rig.Engine().GetScreen().size};
  for (const Image* image : root.GetComponentsInChildren<Image>()) {
    const Node& node = image->GetNode();
    const Bounds shown = rig.Engine().WorldToScreen(node).value().Box(node.Rect().WorldBounds());
    // The search for a mask starts at the parent, so a mask on the picture's own node does not
    // excuse it.
    if (!node.Parent()->GetComponentInParent<RectMask>() && !Fits(shown, screen))
      faults.push_back(node.Path() + " is off the screen");
  }
  for (const Text* text : root.GetComponentsInChildren<Text>())
    if (!Fits(text->TextBounds(), text->GetNode().Rect().LocalBounds()))
      faults.push_back(text->GetNode().Path() + " sticks out");
  for (const Button* button : root.GetComponentsInChildren<Button>()) {
    const Vec2 size = button->GetNode().Rect().Size();
    if (size.x < kThumb || size.y < kThumb) faults.push_back(button->GetNode().Path() + " is too small");
  }
  return faults;
}

}  // namespace support
