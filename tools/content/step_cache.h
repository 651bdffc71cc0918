#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/base/step.h"

namespace content {

struct StoredFile {
  std::uintmax_t size = 0;
  std::string sha256;
  bool remote = false;
};

/// A step's products, with the files' bytes left in the cache.
struct StepResult {
  std::map<std::string, StoredFile> files;
  std::vector<Entry> entries;
  std::vector<std::string> sprites;
  std::vector<Mention> mentions;
};

/// Results by the fingerprint of all that went into them, and files by their digest. Nothing in
/// it is ever changed, so threads and several build trees can share one.
class StepCache {
 public:
  explicit StepCache(std::filesystem::path folder);

  std::optional<StepResult> Find(const std::string& fingerprint) const;
  StepResult Store(const std::string& fingerprint, Products products) const;
  std::filesystem::path PathOf(const StoredFile& file) const { return _folder / file.sha256; }
  /// Removes what no build has used lately.
  void Prune() const;

 private:
  std::filesystem::path _folder;
};

}  // namespace content
