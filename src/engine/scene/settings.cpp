/*
 * Turns JSON values into component fields. Take removes each member it hands out, so whatever is
 * left once an object has been described is unknown, and ReadObject rejects it. The Read overloads
 * convert single values and go through the template reader for sprites and templates.
 */
#include "engine/scene/settings.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/template_reader.h"

namespace engine {

using runtime::JsonReader;

std::optional<JsonReader> Settings::Take(std::string_view name) {
  const auto found = std::ranges::find(_unread, name, [](const auto& member) { return member.first; });
  if (found == _unread.end()) return std::nullopt;
  const JsonReader json = found->second;
  _unread.erase(found);
  return json;
}

void Settings::ReadObject(const JsonReader& json, const std::function<void(Settings&)>& describe) const {
  Settings inner(Mode::Read);
  inner._reader = _reader;
  inner._node = _node;
  inner._unread = json.Members();
  describe(inner);
  // If only `speed` is described, a misspelt `sped` is left over and fails the read.
  if (!inner._unread.empty()) json.Fail(fmt::format("unknown member \"{}\"", inner._unread.front().first));
}

Node& Settings::ReadNode(const JsonReader& json) const {
  const auto path = json.As<std::string>();
  // Searches outwards: below `_node`, then `_node` itself, then the same for each ancestor. From a
  // Title in a Panel, an "Icon" in the Panel is found before one further out.
  for (Node* scope = _node; scope; scope = scope->Parent()) {
    if (Node* found = scope->Find(path)) return *found;
    if (scope->Name() == path) return *scope;
  }
  json.Fail(fmt::format("there is no node \"{}\"", path));
}

void Settings::Read(const JsonReader& json, Vec2& field) const {
  // A single number fills both parts: 2 reads as (2, 2).
  if (json.IsNumber()) {
    field = Vec2(json.As<float>());
    return;
  }
  const auto numbers = json.As<std::vector<float>>();
  if (numbers.size() != 2) json.Fail("expected [x, y]");
  field = {numbers[0], numbers[1]};
}

void Settings::Read(const JsonReader& json, Color& field) const {
  const auto color = Color::Parse(json.As<std::string>());
  if (!color) json.Fail("expected a colour");
  field = *color;
}

void Settings::Read(const JsonReader& json, SpritePtr& field) const {
  // JSON null clears the field.
  field = json.IsNull() ? nullptr : _reader->Content().LoadSprite(json.As<std::string>());
}

void Settings::Read(const JsonReader& json, TemplatePtr& field) const {
  field = json.IsNull() ? nullptr : _reader->ReadReferenced(json.As<std::string>());
}

}  // namespace engine
