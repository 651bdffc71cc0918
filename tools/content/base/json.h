#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

namespace content {

using Json = nlohmann::ordered_json;

/// Throws unless `value` is an object all of whose members are among `known`.
void CheckMembers(const Json& value, std::initializer_list<std::string_view> known);

}  // namespace content
