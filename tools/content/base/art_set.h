#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace content {

/// The installed set of vector icons. It is read on first use, from any thread.
class ArtSet {
 public:
  explicit ArtSet(std::filesystem::path file) : _file(std::move(file)) {}

  bool Has(const std::string& icon) const { return Icons().contains(icon); }
  /// A whole SVG document. Throws when the set has no such icon.
  const std::string& Svg(const std::string& icon) const;

 private:
  const std::map<std::string, std::string>& Icons() const;

  std::filesystem::path _file;
  mutable std::mutex _reading;
  mutable std::map<std::string, std::string> _icons;
};

}  // namespace content
