#pragma once

#include <string_view>

namespace engine {

/// Whether `name`, joined to a folder, names something inside that folder. Links are not followed.
bool StaysInsideFolder(std::string_view name);

}  // namespace engine
