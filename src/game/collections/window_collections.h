#pragma once

#include <utility>

#include "engine/scene/template.h"
#include "game/collections/claim_button.h"
#include "windows/controls/action_button.h"
#include "windows/window.h"

namespace game::collections {

/// One collection in the window.
class CollectionPanelView final : public engine::Component {
 public:
  runtime::Ref<engine::Text> Title;
  runtime::Ref<engine::Node> ItemsParent;
  runtime::Ref<engine::Node> MainItemParent;
  runtime::Ref<collections::CollectionClaimButtonView> CollectionClaimButtonView;

 private:
  void Describe(engine::Settings& setting) override;
};

/// Shows the saved collections that the table still has, in their saved order.
class WindowCollections final
    : public windows::PayloadedWindowWithTutorial<windows::ITutorialPayloadForWindow, WindowCollections> {
 public:
  using Payload = windows::ITutorialPayloadForWindow;

  /// Null when no collection is shown.
  runtime::Ref<CollectionPanelView> FirstPanel;
  /// A hidden note for the tutorial, which shows it as a child of a panel.
  runtime::Ref<engine::Node> Tutorial;

 private:
  void Describe(engine::Settings& setting) override;
  void OnOpening(const Payload& payload) override;
  void AddPanel(CollectionUserModel& collection, const CollectionConfig& config);

  runtime::Ref<engine::Node> _collectionsParent;
  engine::TemplatePtr _collectionPanelViewTemplate;
};

/// Opens the collections window, and carries a mark while a new item waits there.
class ButtonCollections final : public windows::ActionButton {
 public:
  /// The hooks of the openings from now on.
  void SetWindowPayload(windows::TutorialHooks<WindowCollections> hooks) { _payload = std::move(hooks); }

 private:
  void Describe(engine::Settings& setting) override;
  void OnInitHook() override;
  void Execute() override;

  runtime::Ref<engine::Node> _alert;
  windows::TutorialHooks<WindowCollections> _payload;
};

}  // namespace game::collections
