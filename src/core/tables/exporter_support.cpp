/*
 * Builds strings and colours for the spreadsheet exporter: colour tags, darkened colours and
 * shortened asset paths. Both path functions trim slashes through one helper, and the two checks
 * log under the profile name given at construction.
 */
#include "core/tables/exporter_support.h"

#include <stdexcept>

#include "runtime/log.h"

namespace core {
namespace {

std::string_view WithoutOuterSlashes(std::string_view path) {
  // At most one slash goes from each end: "//Items/" becomes "/Items".
  if (path.starts_with('/') || path.starts_with('\\')) path.remove_prefix(1);
  if (path.ends_with('/') || path.ends_with('\\')) path.remove_suffix(1);
  return path;
}

}  // namespace

std::string ColorExt::WithColor(std::string_view text, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, text);
}

engine::Color ColorExt::MakeDarker(engine::Color color, float percent) {
  // At 25 the factor is 0.75; at 0 the colour returns untouched, its alpha included.
  return percent == 0 ? color : (color * (1 - percent / 100)).WithAlpha(1);
}

std::string SpreadSheetsSerializerUtils::FixResourcesPath(std::string_view path) {
  constexpr std::string_view kFolder = "Resources";
  const size_t first = path.find(kFolder);
  if (first == std::string_view::npos)
    throw std::invalid_argument(fmt::format("{} is no resource path", path));
  path.remove_prefix(first + kFolder.size());
  // "Assets/Resources/Items/Resources/A" is "/Items/Resources/A" by now, is cut to "/Items/" and
  // trimmed to "Items". Without a second folder name `find` gives npos, and `substr` keeps the
  // whole rest.
  return std::string(WithoutOuterSlashes(path.substr(0, path.find(kFolder))));
}

std::string SpreadSheetsSerializerUtils::FixAssetDeliveryPath(std::string_view path) {
  // An empty path stays empty instead of turning into "Assets/".
  return path.empty() ? "" : fmt::format("Assets/{}", WithoutOuterSlashes(path));
}

bool SpreadSheetsSerializerUtils::RuleTypeEmpty(std::string_view setting) const {
  if (setting.empty()) runtime::LogError("SerializationRule for {} doesn't exist.", _profileName);
  return setting.empty();
}

void SpreadSheetsSerializerUtils::TypeError(std::optional<runtime::TypeId> type) const {
  if (type) return;
  runtime::LogError("SerializationRuleType of {} profile doesn't exist. Serialize with JsonSerializationRule",
                    _profileName);
}

}  // namespace core
