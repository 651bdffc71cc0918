#pragma once

#include <filesystem>
#include <string>

namespace content {

/// Draws the sprites of a built atlas in a grid, each over its name, as a PNG for artists to look at.
void WriteContactSheet(const std::filesystem::path& builtContent, const std::string& atlas,
                       const std::filesystem::path& typeface, const std::filesystem::path& picture);

}  // namespace content
