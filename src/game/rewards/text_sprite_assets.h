#pragma once

#include <string_view>

namespace game::rewards {

/// Tags that put a picture into a label's text.
struct TextSpriteAssets {
  static constexpr std::string_view CoinIcon = R"(<sprite="Coin_small" name="Coin_small"> )";
  static constexpr std::string_view CoinIconDisabled =
      R"(<sprite="coin-not-active" name="coin-not-active"> )";
  static constexpr std::string_view AdIcon = R"(<sprite="Icon-video" name="Icon-video">)";

  /// Empty for a tag that has no disabled form.
  static constexpr std::string_view DisabledIconFor(std::string_view regularIconName) {
    return regularIconName == CoinIcon ? CoinIconDisabled : std::string_view();
  }
};

}  // namespace game::rewards
