#pragma once

#include "engine/scene/component.h"
#include "engine/scene/instantiator.h"
#include "runtime/ref.h"

namespace engine {
class ContentStore;
}

namespace core {

/// The full-screen panel that covers the game, and blocks touches, while scenes and assets load.
class ILoaderOverlayService {
 public:
  virtual ~ILoaderOverlayService() = default;
  /// A panel that cannot be made is logged; the game goes on without.
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class ILoaderView {
 public:
  virtual ~ILoaderView() = default;
  virtual engine::Node& ViewObject() const = 0;
};

/// Marks the root of the overlay's template.
class LoaderView final : public engine::Component, public ILoaderView {
 public:
  engine::Node& ViewObject() const override { return GetNode(); }
};

/// Makes the panel on the first `Show` and keeps it across scenes.
class LoaderOverlayService final : public ILoaderOverlayService {
 public:
  LoaderOverlayService(engine::ContentStore& content, engine::Instantiator& instantiator)
      : _content(content), _instantiator(instantiator) {}

  void Show() override;
  void Hide() override;

 private:
  engine::ContentStore& _content;
  engine::Instantiator& _instantiator;
  runtime::Ref<ILoaderView> _view;
};

}  // namespace core
