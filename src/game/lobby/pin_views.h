#pragma once

#include <string>

#include "engine/content/sprite.h"
#include "engine/scene/node.h"
#include "windows/tutorial_payload.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game::rewards {
class StarsView;
}

namespace game::lobby {

class WindowEpisodeStart;

/// A button on the map that leads to an episode of one season. What it shows is settled by `Initialize`.
class EpisodePinView : public engine::Component {
 public:
  virtual void Initialize(const std::string& season);
  const std::string& Season() const { return _season; }

  runtime::Ref<engine::Button> ButtonPlay;

 protected:
  void Describe(engine::Settings& setting) override;
  virtual void OnClick() = 0;

 private:
  bool _withStars = false;
  runtime::Ref<rewards::StarsView> _starsView;

  std::string _season;
};

/// Leads to the active narrative episode.
class NarrativeEpisodePinView final : public EpisodePinView {
 public:
  /// For the start windows that it opens from now on.
  void SetWindowPayload(windows::TutorialHooks<WindowEpisodeStart> hooks) { _hooks = std::move(hooks); }

  runtime::Ref<engine::Image> Character;

 private:
  void Describe(engine::Settings& setting) override;
  void OnClick() override;

  windows::TutorialHooks<WindowEpisodeStart> _hooks;
};

/// Leads to the next episode of one of the season's two pools.
class StandardEpisodePinViewBase : public EpisodePinView {
 public:
  void Initialize(const std::string& season) override;
  virtual bool IsUnique() const = 0;

 protected:
  void Describe(engine::Settings& setting) override;
  void OnClick() override;

 private:
  runtime::Ref<engine::Node> _timerMarker;
};

class StandardEpisodePinView final : public StandardEpisodePinViewBase {
 public:
  bool IsUnique() const override { return false; }
};

/// Locked until the season has all its stars.
class StandardEpisodePinViewUnique final : public StandardEpisodePinViewBase {
 public:
  void Initialize(const std::string& season) override;
  bool IsUnique() const override { return true; }

 private:
  void Describe(engine::Settings& setting) override;
  void OnClick() override;
  bool IsUnlocked() const;

  engine::SpritePtr _lockedSprite;
  engine::SpritePtr _unLockedSprite;
  runtime::Ref<engine::Image> _pinImage;
};

}  // namespace game::lobby
