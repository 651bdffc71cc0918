#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/delivery/location.h"

namespace engine {

struct CatalogFile {
  /// Relative, and never leading out of its folder.
  std::string path;
  uint64_t size = 0;
  /// 64 hexadecimal digits in lower case.
  std::string sha256;
  bool remote = false;
};

struct CatalogEntry {
  AssetDeliveryLocation location;
  std::string name;
  std::string file;
  /// "<atlas>/<name>", for a sprite.
  std::string sprite;
  /// Those of its file and dependencies that have to be downloaded.
  std::vector<const CatalogFile*> remoteFiles;
};

/// The table of contents that the content build writes. What it hands out lives as long as it does.
class Catalog {
 public:
  Catalog() = default;
  /// Throws `JsonError` for a damaged catalog, and for one with a name that could leave its folder.
  Catalog(std::string_view json, std::string source);
  Catalog(Catalog&&) = default;
  Catalog& operator=(Catalog&&) = default;

  /// The entries whose address or labels match, in the catalog's order; a union goes key by key.
  std::vector<const CatalogEntry*> Find(const KeySet& keySet) const;
  const CatalogEntry* FindEntry(std::string_view internalId) const;
  const CatalogFile* FindFile(std::string_view path) const;

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  ByName<CatalogFile> _files;
  ByName<CatalogEntry> _entries;
  ByName<std::vector<const CatalogEntry*>> _entriesByKey;
};

}  // namespace engine
