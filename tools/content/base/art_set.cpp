/*
 * Turns a JSON icon set into whole SVG documents, kept in a map by icon name. The first lookup
 * parses the file and fills the map under a mutex. A filled map is not changed again, so Svg can
 * search it and return a reference after the lock is released.
 */
#include "content/base/art_set.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "content/base/error.h"
#include "content/base/files.h"

namespace content {
namespace {

std::map<std::string, std::string> ReadIcons(const nlohmann::json& set) {
  const auto document = [&](const nlohmann::json& icon, bool mirrored) {
    // The set's own width is fetched even for an icon that overrides it, so a set without one
    // throws.
    const double width = icon.value("width", set.at("width").get<double>());
    const double height = icon.value("height", set.at("height").get<double>());
    std::string body = icon.at("body");
    // Maps x to width - x: at width 24, a point at 4 lands on 20.
    if (mirrored) body = fmt::format(R"x(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)x", width, body);
    return fmt::format(R"(<svg viewBox="0 0 {} {}">{}</svg>)", width, height, body);
  };
  const nlohmann::json& drawn = set.at("icons");
  const nlohmann::json aliases = set.value("aliases", nlohmann::json::object());
  std::map<std::string, std::string> icons;
  for (const auto& icon : drawn.items()) icons[icon.key()] = document(icon.value(), false);
  for (const auto& alias : aliases.items()) {
    const auto parent = drawn.find(alias.value().at("parent").get<std::string>());
    // An alias takes its parent's body and size. One whose parent is not a drawn icon, such as
    // another alias, is left out.
    if (parent != drawn.end()) icons[alias.key()] = document(*parent, alias.value().value("hFlip", false));
  }
  return icons;
}

}  // namespace

const std::string& ArtSet::Svg(const std::string& icon) const {
  const auto& icons = Icons();
  const auto found = icons.find(icon);
  if (found == icons.end()) throw std::runtime_error("the art set has no icon \"" + icon + "\"");
  return found->second;
}

const std::map<std::string, std::string>& ArtSet::Icons() const {
  const std::scoped_lock lock(_reading);
  // A failed read leaves the map empty, so the next call tries again.
  if (_icons.empty())
    _icons = Within(_file, [&] { return ReadIcons(nlohmann::json::parse(ReadFile(_file))); });
  return _icons;
}

}  // namespace content
