/*
 * Creates the UI root from its template on first use and hands out its nodes, along with a helper
 * that stretches a node over its parent. Whichever factory operation comes first makes the root;
 * later ones reuse it.
 */
#include "windows/ui_root.h"

#include "engine/content/content_store.h"
#include "engine/scene/instantiator.h"
#include "engine/scene/settings.h"

using namespace engine;

namespace windows {
namespace {

class UIRootFactory final : public IUIRootFactory {
 public:
  UIRootFactory(ContentStore& content, Instantiator& instantiator)
      : _content(content), _instantiator(instantiator) {}

  void CreateUIRoot() override {
    // Makes repeated calls harmless, so the accessors below can call this every time before they
    // dereference `_root`.
    if (_root) return;
    _root = _instantiator.Instantiate<windows::UIRoot>(_content.LoadTemplateResource(UIRootTemplatePath));
    _root->GetNode().SetAsLastSibling();
  }
  Node& UIRoot() override {
    CreateUIRoot();
    return _root->GetNode();
  }
  Node& ValuableAmountPoint() override {
    CreateUIRoot();
    return *_root->ValuableAmountPoint;
  }

 private:
  static constexpr const char* UIRootTemplatePath = "UIManagement/UIRoot";

  ContentStore& _content;
  Instantiator& _instantiator;
  runtime::Ref<windows::UIRoot> _root;
};

}  // namespace

void UIRoot::Describe(Settings& setting) {
  setting("ValuableAmountPoint", ValuableAmountPoint);
  setting("Canvas", Canvas);
}

void UIRootInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<UIRootFactory, IUIRootFactory>();
}

// Anchors at (0, 0) and (1, 1) tie the corners to the parent's, and zero offsets leave no margin:
// under a parent of 800 by 600 the rectangle is 800 by 600 and follows later changes of size.
RectTransform& ToFullScreenRect(Node& node) {
  auto& rect = node.GetOrAddComponent<RectTransform>();
  node.SetLocalScale(Vec2(1));
  rect.SetAnchors(Vec2(0), Vec2(1));
  rect.SetOffsets(Vec2(0), Vec2(0));
  return rect;
}

}  // namespace windows
