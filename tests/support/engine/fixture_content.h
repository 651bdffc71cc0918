#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "support/engine/engine_rig.h"

namespace support {

/// Adds small assets to a rig's content and catalog, each replacing a built one of its address and type.
/// The catalog is read when the delivery service is first resolved, so add them before that. An asset is
/// named after its address, without folders and extension.
class FixtureContent {
 public:
  using Labels = std::vector<std::string>;

  explicit FixtureContent(EngineRig& rig) : _rig(rig) {}

  /// Forgets the built entries, so that labels match only what the test adds.
  void ClearCatalog();

  void AddTemplate(const std::string& address, const std::string& json, const Labels& labels = {});
  void AddConfig(const std::string& address, const std::string& json, const Labels& labels = {});
  void AddText(const std::string& address, const std::string& text, const Labels& labels = {});
  void AddClip(const std::string& address, const Labels& labels = {});
  /// One unit square, alone in its atlas; templates know it as "<address>/<address>".
  void AddSprite(const std::string& address, const Labels& labels = {});
  void AddSheet(const std::string& address, const std::vector<std::string>& sprites,
                const Labels& labels = {});

  /// Makes the game download a file added above, such as "texts/<address>" or "atlases/<address>.pixels".
  /// Gives the bytes that the server has to send.
  std::string MakeRemote(const std::string& file);

 private:
  nlohmann::ordered_json& Catalog();
  void AddFile(const std::string& file, const std::string& bytes);
  void AddAtlas(const std::string& name, const std::vector<std::string>& sprites);
  void AddEntry(const std::string& address, const std::string& type, const std::string& file,
                const Labels& labels);
  void Save();

  EngineRig& _rig;
  std::shared_ptr<nlohmann::ordered_json> _catalog;
  std::map<std::string, std::string> _files;
};

}  // namespace support
