#include "core/scenes/loader_overlay.h"

#include "engine/content/content_store.h"
#include "runtime/log.h"

namespace core {
namespace {

constexpr const char* RESOURCES_LOADER_ADDRESS = "Prefabs/Loader";

}  // namespace

void LoaderOverlayService::Show() {
  runtime::LogFailures([this] {
    if (!_view) {
      _view = _instantiator.Instantiate<LoaderView>(_content.LoadTemplateResource(RESOURCES_LOADER_ADDRESS));
      _view->ViewObject().KeepAcrossScenes();
    }
    _view->ViewObject().SetActive(true);
  });
}

void LoaderOverlayService::Hide() {
  if (_view) _view->ViewObject().SetActive(false);
}

}  // namespace core
