#pragma once

#include <string>
#include <utility>

#include "assets/assets_provider.h"
#include "core/messages/message_broker.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/episode/goals/progress.h"
#include "runtime/reactive_property.h"
#include "runtime/task_scope.h"

namespace game::episode {

class IGoalViewItem {
 public:
  virtual ~IGoalViewItem() = default;
  virtual engine::RectTransform& BGRectangle() const = 0;
  virtual engine::Image& Icon() const = 0;
  virtual engine::Image& CompletionMarker() const = 0;
  virtual engine::Text& ProgressText() const = 0;
  virtual runtime::Observable<> Clicked() const = 0;
};

/// The cell of one goal.
class GoalViewItem final : public engine::Component,
                           public IGoalViewItem,
                           public engine::IPointerClickHandler {
 public:
  engine::RectTransform& BGRectangle() const override { return *_background; }
  engine::Image& Icon() const override { return *_icon; }
  engine::Image& CompletionMarker() const override { return *_completionMarker; }
  engine::Text& ProgressText() const override { return *_progressText; }
  runtime::Observable<> Clicked() const override { return _clicked; }

 private:
  void Describe(engine::Settings& setting) override;
  void OnPointerClick(const engine::PointerEvent&) override { _clicked.Emit(); }

  runtime::Ref<engine::RectTransform> _background;
  runtime::Ref<engine::Image> _icon;
  runtime::Ref<engine::Image> _completionMarker;
  runtime::Ref<engine::Text> _progressText;
  runtime::Subject<> _clicked;
};

/// The parent of goal cells. A layout on the same node arranges them.
class GoalViewsContainer final : public engine::Component {
 public:
  /// Its root has a `GoalViewItem`.
  engine::TemplatePtr GoalViewItemTemplate;

 private:
  void Describe(engine::Settings& setting) override;
};

/// What one cell shows.
struct GoalModel {
  explicit GoalModel(std::string id, episode::Progress progress = {})
      : ID(std::move(id)), Progress(progress) {}

  std::string ID;
  runtime::ReactiveProperty<episode::Progress> Progress;
  /// Its presenter's subscriptions.
  runtime::CompositeDisposable Disposable;
};

struct MessageGoalClicked final : core::IMessage {
  MessageGoalClicked(engine::RectTransform& goalCellRect, std::string itemId)
      : GoalCellRect(goalCellRect), ItemId(std::move(itemId)) {}

  runtime::Ref<engine::RectTransform> GoalCellRect;
  std::string ItemId;
};

/// Keeps a cell of the goals panel up to date. It is used only while its cell and its model exist.
class GoalViewPresenter {
 public:
  GoalViewPresenter(IGoalViewItem& cell, GoalModel& model, core::IMessageBrokerService& broker,
                    assets::IAssetsProvider& assets, runtime::TaskScope& tasks);

  void Initialize();
  void SetProgress(Progress progress);
  void Bounce();

 private:
  IGoalViewItem& _cell;
  GoalModel& _model;
  core::IMessageBrokerService& _broker;
  assets::IAssetsProvider& _assets;
  runtime::TaskScope& _tasks;
  engine::Color _defaultColor;
};

/// Fills a cell once, for a window's list of goals; it and the model may go right after.
class GoalInViewPresenter {
 public:
  GoalInViewPresenter(IGoalViewItem& cell, GoalModel& model, assets::IAssetsProvider& assets)
      : _cell(cell), _model(model), _assets(assets) {}

  void Initialize();
  void SetProgress(Progress progress);

 private:
  IGoalViewItem& _cell;
  GoalModel& _model;
  assets::IAssetsProvider& _assets;
};

}  // namespace game::episode
