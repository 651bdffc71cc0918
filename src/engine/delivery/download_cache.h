#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/delivery/catalog.h"

namespace engine {

/// As the catalog writes it.
std::string Sha256(std::string_view bytes);

/// The downloaded files in the player's folder. Each is named after its checksum, so a new version
/// never meets an old one and no name from a catalog becomes a path.
class DownloadCache {
 public:
  enum class Outcome { Stored, NotTheListedFile, CannotWrite };

  explicit DownloadCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  std::filesystem::path PathOf(const CatalogFile& file) const;
  /// Checks the bytes the first time a run asks, and removes a file that was damaged on disk.
  bool Contains(const CatalogFile& file);
  /// The file appears whole or not at all.
  Outcome Store(const CatalogFile& file, std::string_view bytes);

 private:
  std::filesystem::path _folder;
  std::set<std::filesystem::path> _verified;
};

}  // namespace engine
