/*
 * Looks up the wording of a phrase by its localization key in the texts table.
 */
#pragma once

#include <string>

#include "core/tables/sheet_data_provider.h"
#include "game/dialogues/dialogue_tables.h"

namespace game::dialogues {

class IPhraseTextProvider {
 public:
  virtual ~IPhraseTextProvider() = default;
  /// Throws for an unknown key.
  virtual const std::string& GetTextByKey(const std::string& key) const = 0;
};

class PhraseTextProvider final : public IPhraseTextProvider {
 public:
  explicit PhraseTextProvider(const core::ISheetDataProvider<PhrasesTextsData>& texts) : _texts(texts) {}

  // Returns a reference into the table's row, not a copy, so it must not be kept longer than that
  // row.
  const std::string& GetTextByKey(const std::string& key) const override { return _texts.GetValue(key).Text; }

 private:
  // Not owned; the table must outlive this provider.
  const core::ISheetDataProvider<PhrasesTextsData>& _texts;
};

}  // namespace game::dialogues
