#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// What this run was started with; bound in the project's container.
struct AppSettings {
  std::string productName = "Trinket Trail";
  std::string version = "0";
  std::filesystem::path contentDir;
  /// The player's folder.
  std::filesystem::path dataDir;
  uint64_t randomSeed = 1;

  /// From the settings file. While a URL is empty nothing is sent there.
  std::string timeServerUrl;
  std::string connectivityCheckUrl;
  int connectivityExpectedStatus = 204;
  std::string connectivityExpectedBody;
  std::string remoteContentUrl;
  std::string feedbackAddress;

  void Describe(auto& member) {
    member("timeServerUrl", timeServerUrl);
    member("connectivityCheckUrl", connectivityCheckUrl);
    member("connectivityExpectedStatus", connectivityExpectedStatus);
    member("connectivityExpectedBody", connectivityExpectedBody);
    member("remoteContentUrl", remoteContentUrl);
    member("feedbackAddress", feedbackAddress);
  }
};

}  // namespace engine
