#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

/// One character of a text, or one inline sprite.
struct RichCharacter {
  static constexpr char32_t kSprite = U'\uFFFC';
  static constexpr char32_t kUnreadable = U'\uFFFD';

  char32_t code = 0;
  /// None: the label's own colour.
  std::optional<Color> color;
  /// The name in a sprite tag.
  std::string sprite;
};

/// Decodes UTF-8 with the tags `<color=#4bc022>`, `</color>` and `<sprite="name">`, where a further
/// `name="..."` takes precedence. It accepts any bytes: broken sequences become `kUnreadable`, and what
/// is not one of these tags stays text.
std::vector<RichCharacter> ParseRichText(std::string_view text);
/// The same into `characters`, whose memory it reuses.
void ParseRichText(std::string_view text, std::vector<RichCharacter>& characters);
/// `text` less the tags that `ParseRichText` understands.
std::string WithoutTags(std::string_view text);

}  // namespace engine
