/*
 * Maps a currency to its inline icon and recognises such icons in texts, using the tags of
 * `TextSpriteAssets`. Only coins have an icon here, and callers must be ready for an empty answer
 * for other currencies.
 */
#pragma once

#include <optional>
#include <string_view>

#include "game/rewards/reward.h"
#include "game/rewards/text_sprite_assets.h"

namespace game::economy {

/// The inline pictures of price texts. Where there is none the answer is an empty text.
class ITextSpriteProvider {
 public:
  virtual ~ITextSpriteProvider() = default;
  virtual std::string_view GetTextSprite(rewards::CurrencyType currencyType) const = 0;
  virtual std::string_view GetDisabledTextSprite(std::string_view tag) const = 0;
  virtual bool IsTextSprite(std::string_view text) const = 0;
  /// The tag that the text holds.
  virtual std::optional<std::string_view> IsTextContainsSprite(std::string_view text) const = 0;
};

class TextSpriteProvider final : public ITextSpriteProvider {
 public:
  std::string_view GetTextSprite(rewards::CurrencyType currencyType) const override {
    return currencyType == rewards::CurrencyType::Coin ? Tags::CoinIcon : std::string_view();
  }
  std::string_view GetDisabledTextSprite(std::string_view tag) const override {
    return Tags::DisabledIconFor(tag);
  }
  bool IsTextSprite(std::string_view text) const override {
    // The whole text must equal a tag, so an icon followed by an amount does not count.
    return text == Tags::CoinIcon || text == Tags::CoinIconDisabled;
  }
  std::optional<std::string_view> IsTextContainsSprite(std::string_view text) const override {
    // Searches inside the text, unlike `IsTextSprite`, and for the enabled icon's tag only. The
    // answer is the constant, not a slice of `text`, so it does not depend on how long `text`
    // lives.
    if (text.find(Tags::CoinIcon) == std::string_view::npos) return std::nullopt;
    return Tags::CoinIcon;
  }

 private:
  using Tags = rewards::TextSpriteAssets;
};

}  // namespace game::economy
