#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/base/json.h"

namespace content {

/// The hand-written sources and, once generators have run, the generated ones, by their path in
/// `content/`. Asking for a file that is not there throws.
class SourceTree {
 public:
  explicit SourceTree(const std::filesystem::path& folder);

  /// Makes `file` the source `path`, which must be new.
  void Add(const std::string& path, std::filesystem::path file, std::string sha256);

  bool Has(const std::string& path) const { return _sources.contains(path); }
  /// The paths under `folder`, at any depth, that end with `suffix`; sorted.
  std::vector<std::string> List(const std::string& folder, std::string_view suffix = "") const;
  std::string Read(const std::string& path) const;
  Json ReadJson(const std::string& path) const;
  const std::string& Digest(const std::string& path) const { return Find(path).sha256; }

 private:
  struct Source {
    std::filesystem::path file;
    std::string sha256;
  };

  const Source& Find(const std::string& path) const;

  std::map<std::string, Source> _sources;
};

}  // namespace content
