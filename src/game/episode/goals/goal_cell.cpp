/*
 * Fills goal cells with an icon, a progress text and a completion marker. GoalViewPresenter
 * follows its model: it redraws the cell when the progress changes and publishes a message when
 * the cell is tapped, with both subscriptions held by the model's Disposable. Its bounce is
 * separate, so whoever sets the progress also has to ask for it. GoalInViewPresenter subscribes to
 * nothing and shows the progress as it stands.
 */
#include "game/episode/goals/goal_cell.h"

#include "assets/provider_extensions.h"
#include "engine/scene/settings.h"
#include "engine/tweens.h"

namespace game::episode {

using namespace engine;
using namespace runtime;

namespace {

constexpr std::string_view kCompletedColor = "#A49D90";
constexpr float kBounceScale = 1.2f;
constexpr float kBounceUpSeconds = 0.2f;
constexpr float kBounceDownSeconds = 0.1f;

// The asset's name is the goal's ID with a suffix: "key" gives "key_ui".
void ShowIcon(IGoalViewItem& cell, const GoalModel& model, assets::IAssetsProvider& assets) {
  cell.Icon().SetSprite(assets.GetAsset<Sprite>(model.ID + "_ui"));
}

}  // namespace

void GoalViewItem::Describe(Settings& setting) {
  setting("BGRectangle", _background);
  setting("Icon", _icon);
  setting("CompletionMarker", _completionMarker);
  setting("ProgressText", _progressText);
}

void GoalViewsContainer::Describe(Settings& setting) {
  setting("GoalViewItemTemplate", GoalViewItemTemplate);
}

// The text's own colour is read here, before any progress is shown; read later, it could be the
// completed colour.
GoalViewPresenter::GoalViewPresenter(IGoalViewItem& cell, GoalModel& model,
                                     core::IMessageBrokerService& broker, assets::IAssetsProvider& assets,
                                     TaskScope& tasks)
    : _cell(cell),
      _model(model),
      _broker(broker),
      _assets(assets),
      _tasks(tasks),
      _defaultColor(cell.ProgressText().GetColor()) {}

void GoalViewPresenter::Initialize() {
  ShowIcon(_cell, _model, _assets);
  _model.Progress.Subscribe(_model.Disposable, [this](Progress progress) { SetProgress(progress); });
  _cell.Clicked().Subscribe(_model.Disposable,
                            [this] { _broker.Publish(MessageGoalClicked(_cell.BGRectangle(), _model.ID)); });
}

// At 2/3 the text has its default colour and the marker is hidden; at 3/3 the text turns to the
// completed colour and the marker appears. The default colour is set again explicitly, so the cell
// is also right if progress goes back.
void GoalViewPresenter::SetProgress(Progress progress) {
  _cell.ProgressText().SetText(progress.ToText());
  _cell.ProgressText().SetColor(progress.IsCompleted() ? Color::Parse(kCompletedColor).value()
                                                       : _defaultColor);
  _cell.CompletionMarker().GetNode().SetActive(progress.IsCompleted());
}

// Text and marker each get their own sequence and so bounce side by side, up to 1.2 in 0.2 s and
// back in 0.1 s. The end scale is a fixed 1, whatever the scale was before.
void GoalViewPresenter::Bounce() {
  for (Node* node : {&_cell.ProgressText().GetNode(), &_cell.CompletionMarker().GetNode()})
    Sequence(_tasks)
        .Append(TweenScale(_tasks, *node, Vec2(kBounceScale), kBounceUpSeconds))
        .Append(TweenScale(_tasks, *node, Vec2(1), kBounceDownSeconds));
}

void GoalInViewPresenter::Initialize() {
  ShowIcon(_cell, _model, _assets);
  SetProgress(_model.Progress.Value());
}

// A completed goal gets no special look here: 3/3 is still shown as text, in the cell's own colour
// and without the marker.
void GoalInViewPresenter::SetProgress(Progress progress) {
  _cell.ProgressText().SetText(progress.ToText());
  _cell.ProgressText().GetNode().SetActive(true);
  _cell.CompletionMarker().GetNode().SetActive(false);
}

}  // namespace game::episode
