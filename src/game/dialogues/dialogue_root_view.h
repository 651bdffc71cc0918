#pragma once

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game::dialogues {

/// The dialogue overlay: a side for the player, a side for everyone else, and the phrase below them.
class DialogueRootView final : public engine::Component {
 public:
  /// Shows the speaker's side alone, and moves the phrase and the request for a tap to suit it.
  void ShowSide(bool isPlayer) const;

  runtime::Ref<engine::Canvas> CanvasRoot;
  runtime::Ref<engine::RectTransform> NpcArea;
  runtime::Ref<engine::Node> NpcSpawnPoint;
  runtime::Ref<engine::RectTransform> PlayerArea;
  runtime::Ref<engine::Node> PlayerSpawnPoint;
  /// Its node has a `Typewriter`.
  runtime::Ref<engine::Text> Text;
  runtime::Ref<engine::CanvasGroup> CanvasGroup;
  runtime::Ref<engine::Text> TapToPlayText;
  runtime::Ref<engine::RectTransform> TapToPlayTextRectangle;

 private:
  void Describe(engine::Settings& setting) override;
  void UpdateTextTapToPlay(bool isPlayer) const;
};

}  // namespace game::dialogues
