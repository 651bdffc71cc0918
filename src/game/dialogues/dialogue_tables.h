#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/sheet_data.h"
#include "runtime/enum_names.h"

namespace game::dialogues {

enum class Emotion { Neutral = 1, Happy = 2, Sad = 3, Astonishment = 4 };

/// The face sprites are named after these.
constexpr auto EnumNames(Emotion) {
  using enum Emotion;
  return std::to_array<runtime::EnumName<Emotion>>(
      {{Neutral, "Neutral"}, {Happy, "Happy"}, {Sad, "Sad"}, {Astonishment, "Astonishment"}});
}

struct CharacterIDs {
  static constexpr std::string_view Player = "Player";
  static constexpr std::string_view Grandpa = "Grandpa";

  static constexpr bool IsPlayer(std::string_view characterId) { return characterId == Player; }
};

struct DialogConfig : core::SheetData {
  static constexpr core::SpreadSheetAttribute kSpreadSheet{"Dialogues"};

  void Describe(auto& member) {
    SheetData::Describe(member);
    member("Phrases", Phrases);
  }

  /// Rows of the "Phrases" table, in speaking order.
  std::vector<std::string> Phrases;
};

/// One spoken line. Its ID also names its voice clip.
struct PhraseData : core::SheetData {
  static constexpr core::SpreadSheetAttribute kSpreadSheet{"Phrases"};

  void Describe(auto& member) {
    SheetData::Describe(member);
    member("LocalizationKey", LocalizationKey);
    member("CharacterID", CharacterID);
    member("Emotion", Emotion);
  }

  /// A row of the "PhrasesTexts" table.
  std::string LocalizationKey;
  std::string CharacterID;
  dialogues::Emotion Emotion = dialogues::Emotion::Neutral;
};

struct PhrasesTextsData : core::SheetData {
  static constexpr core::SpreadSheetAttribute kSpreadSheet{"PhrasesTexts"};

  void Describe(auto& member) {
    SheetData::Describe(member);
    member("Text", Text);
  }

  std::string Text;
};

}  // namespace game::dialogues
