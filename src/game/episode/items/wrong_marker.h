/*
 * Declares a marker, the ways to animate it, and the factories that pick a template and an
 * animation for a type. `SELECTED_TYPE` steers both: the view factory resolves it to an address,
 * and the behaviour factory takes it as its default. A marker then plays the behaviour it is given
 * on its own node and sprite.
 */
#pragma once

#include <memory>
#include <string_view>

#include "assets/assets_provider.h"
#include "engine/scene/component.h"
#include "engine/world/sprite_renderer.h"
#include "runtime/container.h"
#include "runtime/tween.h"

namespace game::episode {

// A new value needs a case in both `GetAddress` and `WrongMarkerBehaviourFactory::Create`, which
// throw for types they do not list.
enum class WrongMarkerType { Default, CircleDecreasing, CircleIncreasing };

/// One way to animate a marker.
class WrongMarkerBehaviour {
 public:
  virtual ~WrongMarkerBehaviour() = default;
  // The sprite may be null: the default animation ignores it, while the circle ones throw. The
  // tweens are made on `owner`.
  virtual runtime::Sequence CreateSequence(runtime::TaskScope& owner, engine::Node& target,
                                           engine::SpriteRenderer* spriteRenderer) const = 0;
};

/// Shows where a tap found nothing.
class WrongMarker final : public engine::Component {
 public:
  void Play(const WrongMarkerBehaviour& behaviour);

 private:
  void Describe(engine::Settings& setting) override;
  void OnDisable() override { _sequence.Kill(); }

  runtime::Ref<engine::SpriteRenderer> _spriteRenderer;
  // Kept so that a new play, or disabling the marker, can stop it.
  runtime::Sequence _sequence;
};

class IWrongMarkerAddressProvider {
 public:
  virtual ~IWrongMarkerAddressProvider() = default;
  virtual std::string_view Address() const = 0;
};

class WrongMarkerViewFactory final : public IWrongMarkerAddressProvider {
 public:
  /// The kind of marker the game shows.
  static constexpr WrongMarkerType SELECTED_TYPE = WrongMarkerType::CircleIncreasing;
  static constexpr std::string_view CIRCLE_ADDRESS = "WrongMarkerCircle";
  static constexpr std::string_view DEFAULT_ADDRESS = "WrongMain";

  explicit WrongMarkerViewFactory(assets::IAssetsProvider& assets) : _assets(assets) {}

  static std::string_view GetAddress(WrongMarkerType type);
  std::string_view Address() const override { return GetAddress(SELECTED_TYPE); }
  /// The template's component, to be copied.
  std::shared_ptr<const WrongMarker> Create() const;

 private:
  assets::IAssetsProvider& _assets;
};

class WrongMarkerBehaviourFactory {
 public:
  std::unique_ptr<WrongMarkerBehaviour> Create(
      WrongMarkerType type = WrongMarkerViewFactory::SELECTED_TYPE) const;
};

/// Both factories in one place.
struct WrongMarkerProvider {
  WrongMarkerProvider(WrongMarkerViewFactory& viewFactory, WrongMarkerBehaviourFactory& behaviourFactory)
      : ViewFactory(viewFactory), BehaviourFactory(behaviourFactory) {}

  // The provider owns neither factory, so both must outlive it.
  WrongMarkerViewFactory& ViewFactory;
  WrongMarkerBehaviourFactory& BehaviourFactory;
};

/// Answers every `MessageWrongTap` with a marker.
struct WrongMarkerInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::episode
