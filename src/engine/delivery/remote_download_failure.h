#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

/// A remote file did not reach the cache.
class RemoteDownloadFailure : public std::runtime_error {
 public:
  RemoteDownloadFailure(const std::string& file, std::string errorText)
      : std::runtime_error("Unable to download " + file + ": " + errorText),
        _errorText(std::move(errorText)) {}

  /// The cause alone, in fixed words such as "Request timeout", by which callers tell causes apart.
  const std::string& ErrorText() const { return _errorText; }

 private:
  std::string _errorText;
};

}  // namespace engine
