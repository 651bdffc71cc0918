#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/visual.h"
#include "engine/ui/placement.h"
#include "engine/ui/text_block.h"

namespace engine {

/// A label in its UI rectangle: UTF-8 with the tags of rich_text.h. It catches no touches. Text that
/// does not fit shrinks as far as the setting "MinSize" allows, and then sticks out.
class Text final : public Tinted, public IContentSize {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  /// The text as a player reads it: without its tags.
  std::string PlainText() const;

  /// An em, in canvas units.
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);
  /// The font size after shrinking to fit.
  float ShownFontSize() const { return Fitted().fontSize; }
  void SetAlignment(Alignment alignment) { _alignment = alignment; }
  std::optional<Color> Outline() const { return _outline; }
  void SetOutline(std::optional<Color> color) { _outline = color; }

  /// Tags do not count; blanks and inline sprites do.
  int CharacterCount() const;
  int VisibleCharacters() const;
  /// Hides all after the first `count` without moving any. It outlasts a change of text.
  void SetVisibleCharacters(int count) { _visibleCharacters = count; }

  float PreferredSize(Axis axis) const override;
  /// Around its lines, in the node's space.
  Bounds TextBounds() const;
  Bounds LocalBounds() const override;
  void Draw(Painter& painter) const override;

 private:
  /// The lines for one size of rectangle.
  struct Fit {
    std::optional<Vec2> room;
    float fontSize = 0;
    Vec2 size{0};
    std::vector<TextBlock::Line> lines;
  };

  void Describe(Settings& setting) override;
  void Invalidate();
  Bounds Area() const;
  const TextBlock& Block() const;
  const Fit& Fitted() const;
  void Break(Fit& fit, float width, float fontSize, bool splitWords) const;
  /// Calls `visit(piece, pen)` for the visible pieces.
  template <class Visit>
  void ForEachVisible(Visit visit) const;

  std::string _text;
  float _fontSize = 48;
  std::optional<float> _minSize;
  Alignment _alignment = Alignment::Center;
  bool _wrap = true;
  float _lineSpacing = 1;
  std::optional<Color> _outline;
  int _visibleCharacters = kAllCharacters;

  mutable std::optional<TextBlock> _block;
  mutable Fit _fit;
};

}  // namespace engine
