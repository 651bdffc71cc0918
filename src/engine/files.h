#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Both throw an error that names the file.
namespace engine {

std::string ReadWholeFile(const std::filesystem::path& file);

/// Creates the folders on the way. A reader sees the old file or the new one, never a part.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
