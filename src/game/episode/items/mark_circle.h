#pragma once

#include <memory>
#include <string_view>

#include "assets/assets_provider.h"
#include "engine/scene/instantiator.h"
#include "engine/scene/object_pool.h"

namespace game::episode {

/// The circle around an item that a booster has marked.
class CircleHintView final : public engine::Component {};

class CircleHintViewFactory {
 public:
  static constexpr std::string_view CIRCLE_ADDRESS = "CircleHintView";

  explicit CircleHintViewFactory(assets::IAssetsProvider& assets) : _assets(assets) {}
  /// The template's component, to be copied.
  std::shared_ptr<const CircleHintView> Create() const;

 private:
  assets::IAssetsProvider& _assets;
};

class CircleHintViewPool : public engine::ObjectPool<CircleHintView> {
 public:
  CircleHintViewPool(CircleHintViewFactory& factory, engine::Instantiator& instantiator);
};

class IMarkerViewHolder {
 public:
  virtual ~IMarkerViewHolder() = default;
  virtual void SetMarkerActive(bool isActive) = 0;
};

/// Hangs a pooled circle on one item's node, which outlives the holder.
class MarkerViewHolder final : public IMarkerViewHolder {
 public:
  MarkerViewHolder(engine::Node& item, engine::Vec2 offset) : _item(item), _offset(offset) {}

  void SetMarkerActive(bool isActive) override { isActive ? Mark() : Unmark(); }

 private:
  void Mark();
  void Unmark();
  CircleHintViewPool& Pool() const;

  engine::Node& _item;
  engine::Vec2 _offset;
  runtime::Ref<CircleHintView> _circle;
};

}  // namespace game::episode
