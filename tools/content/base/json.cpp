/*
 * Rejects JSON objects that have members outside a given list, so that a misspelt name is reported
 * by name.
 */
#include "content/base/json.h"

#include <algorithm>
#include <stdexcept>

namespace content {

void CheckMembers(const Json& value, std::initializer_list<std::string_view> known) {
  if (!value.is_object()) throw std::runtime_error("an object is expected");
  for (const auto& member : value.items()) {
    if (std::ranges::find(known, member.key()) == known.end())
      throw std::runtime_error("unknown member \"" + member.key() + "\"");
  }
}

}  // namespace content
