#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace content {

std::string ReadFile(const std::filesystem::path& file);

/// Creates the folders on the way. A reader sees the old file or the new one, never a part.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// In lower-case hexadecimal.
std::string Sha256(std::string_view bytes);

/// "art/ui/panel.svg" gives "panel".
std::string Stem(std::string_view path);

}  // namespace content
