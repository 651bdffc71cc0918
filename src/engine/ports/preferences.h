#pragma once

#include <optional>
#include <string>

namespace engine {

/// The player's key-value store. A write is on disk, whole, when it returns; when it throws, the
/// previous value is intact. A read throws when the store cannot answer: that is not "absent".
class IPreferences {
 public:
  virtual ~IPreferences() = default;
  virtual std::optional<std::string> GetString(const std::string& key) = 0;
  virtual std::optional<int> GetInt(const std::string& key) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
};

}  // namespace engine
