/*
 * Splits marked-up UTF-8 into characters and inline sprites. The parser tries TakeTag at each
 * position and falls back to TakeCodePoint; both consume from the front of the same view, so every
 * round makes progress. Open colours form a stack whose top colours the characters that follow.
 * WithoutTags shares TakeTag, so both agree on what a tag is.
 */
#include "engine/ui/rich_text.h"

#include <array>
#include <bit>

namespace engine {
namespace {

/// Takes at least one byte off `text`, which is not empty.
char32_t TakeCodePoint(std::string_view& text) {
  // Indexed by sequence length, to reject overlong forms: C0 80 decodes to 0, below the 0x80 that
  // two bytes must reach.
  constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: none for ASCII, while a single one marks a stray
  // continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return RichCharacter::kUnreadable;

  // Keeps the payload bits of the lead byte: for length 3 the mask is 0x0F, so E2 yields 2.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in `text`: C3 41 gives one unreadable character and then A.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return RichCharacter::kUnreadable;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < kLeastOfLength[length] || code > 0x10FFFF || isSurrogate ? RichCharacter::kUnreadable : code;
}

/// The value after the first `=`, quoted or up to the next blank.
std::string_view ValueOf(std::string_view attribute) {
  attribute.remove_prefix(attribute.find('=') + 1);
  const bool quoted = attribute.starts_with('"');
  if (quoted) attribute.remove_prefix(1);
  // A missing closing quote lets the value run to the end.
  return attribute.substr(0, attribute.find(quoted ? '"' : ' '));
}

/// With neither member it ends a colour.
struct Tag {
  std::optional<Color> color;
  // Points into the parsed text, so it must be copied to outlive it.
  std::string_view sprite;
};

std::optional<Tag> ReadTag(std::string_view inside) {
  if (inside == "/color") return Tag();
  if (inside.starts_with("color=")) {
    if (const std::optional<Color> color = Color::Parse(ValueOf(inside))) return Tag{color, {}};
  } else if (inside.starts_with("sprite=") || inside.starts_with("sprite name=")) {
    // Searching for the blank as well finds both `sprite name="b"` and the later name in
    // `sprite="a" name="b"`; each gives b.
    const size_t name = inside.find(" name=");
    const std::string_view sprite = ValueOf(name == std::string_view::npos ? inside : inside.substr(name));
    if (!sprite.empty()) return Tag{std::nullopt, sprite};
  }
  return std::nullopt;
}

/// Takes a tag off the start of `text`, when one stands there.
std::optional<Tag> TakeTag(std::string_view& text) {
  if (!text.starts_with('<')) return std::nullopt;
  // A second `<` before any `>` rules out a tag here, but may start one itself when its turn
  // comes.
  const size_t end = text.find_first_of("<>", 1);
  if (end == std::string_view::npos || text[end] != '>') return std::nullopt;
  const std::optional<Tag> tag = ReadTag(text.substr(1, end - 1));
  // An unrecognised tag is left in place, to be read as plain characters.
  if (tag) text.remove_prefix(end + 1);
  return tag;
}

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
  std::vector<RichCharacter> characters;
  ParseRichText(text, characters);
  return characters;
}

void ParseRichText(std::string_view text, std::vector<RichCharacter>& characters) {
  characters.clear();
  std::vector<Color> colors;
  while (!text.empty()) {
    const std::optional<Tag> tag = TakeTag(text);
    if (!tag) {
      // Carriage returns are dropped, so CR LF becomes one line feed.
      if (const char32_t code = TakeCodePoint(text); code != U'\r')
        characters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back()), {}});
    } else if (!tag->sprite.empty()) {
      characters.push_back({RichCharacter::kSprite, std::nullopt, std::string(tag->sprite)});
    } else if (tag->color) {
      colors.push_back(*tag->color);
    } else if (!colors.empty()) {
      // Returns to the enclosing colour. An end tag with no colour open is consumed without
      // effect.
      colors.pop_back();
    }
  }
}

std::string WithoutTags(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    if (TakeTag(text)) continue;
    // Copied byte by byte, so carriage returns and broken sequences survive here.
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

}  // namespace engine
