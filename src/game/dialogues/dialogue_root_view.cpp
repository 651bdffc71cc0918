/*
 * Arranges the dialogue overlay for whoever is speaking. Describe ties the fields to named
 * settings, and ShowSide then switches the two areas and mirrors the phrase and the tap label.
 */
#include "game/dialogues/dialogue_root_view.h"

#include <cmath>

#include "engine/scene/settings.h"

namespace game::dialogues {
namespace {

constexpr float kTextMargin = 40;

}  // namespace

using namespace engine;

void DialogueRootView::Describe(Settings& setting) {
  setting("CanvasRoot", CanvasRoot);
  setting("NpcArea", NpcArea);
  setting("NpcSpawnPoint", NpcSpawnPoint);
  setting("PlayerArea", PlayerArea);
  setting("PlayerSpawnPoint", PlayerSpawnPoint);
  setting("Text", Text);
  setting("CanvasGroup", CanvasGroup);
  setting("TapToPlayText", TapToPlayText);
  setting("TapToPlayTextRectangle", TapToPlayTextRectangle);
}

void DialogueRootView::ShowSide(bool isPlayer) const {
  NpcArea->GetNode().SetActive(!isPlayer);
  PlayerArea->GetNode().SetActive(isPlayer);
  RectTransform& text = Text->GetNode().Rect();
  // Only the horizontal offsets change: 40 and 0 for the player, 0 and -40 for others. The
  // vertical ones are read back and kept.
  text.SetOffsets({isPlayer ? kTextMargin : 0, text.OffsetMin().y},
                  {isPlayer ? 0 : -kTextMargin, text.OffsetMax().y});
  UpdateTextTapToPlay(isPlayer);
}

void DialogueRootView::UpdateTextTapToPlay(bool isPlayer) const {
  RectTransform& rect = *TapToPlayTextRectangle;
  // The absolute value makes repeated calls agree: -30 gives an inset of 30, so another NPC line
  // sets -30 again instead of flipping the sign.
  const float inset = std::abs(rect.AnchoredPosition().x);
  const Vec2 corner(isPlayer ? 0 : 1, 1);
  TapToPlayText->SetAlignment(isPlayer ? Alignment::Left : Alignment::Right);
  rect.SetPivot({corner.x, 0});
  rect.SetAnchors(corner, corner);
  rect.SetAnchoredPosition({isPlayer ? inset : -inset, 0});
}

}  // namespace game::dialogues
