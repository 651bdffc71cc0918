/*
 * Builds key sets marked for sprite sheets and finds the key set that keeps a group from loading.
 */
#include "assets/content/content_entity.h"

namespace assets {

ContentKeys SpriteSheetContentKeys(std::vector<std::string> keys) {
  return SpriteSheetContentKeys(engine::MergeMode::Intersection, std::move(keys));
}

ContentKeys SpriteSheetContentKeys(engine::MergeMode mergeMode, std::vector<std::string> keys) {
  ContentKeys sheets(mergeMode, std::move(keys));
  sheets.LoadsAsSpriteSheets = true;
  return sheets;
}

// The pointer leads into the group's own list and is valid only until that list changes. Null
// means that every set has locations, or that the group has no sets.
const ContentKeys* FindUnresolvedKeys(IContentGroupEntity& group) {
  for (const ContentKeys& keys : group.ContentKeys())
    if (keys.ResourceLocations.empty()) return &keys;
  return nullptr;
}

}  // namespace assets
