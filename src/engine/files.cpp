/*
 * Reads files whole and replaces them without touching the old content until the new is complete.
 * Writing goes to a draft beside the target, which then takes over its name.
 */
#include "engine/files.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

namespace engine {

namespace fs = std::filesystem;

std::string ReadWholeFile(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) throw std::runtime_error(fmt::format("{} cannot be read: {}", file.string(), error.message()));
  std::string bytes(size, '\0');
  // A file that has shrunk since its size was taken fails here too.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
    throw std::runtime_error(file.string() + " cannot be read");
  return bytes;
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
  const fs::path draft = file.string() + ".draft";
  std::error_code error;
  // The error is left aside: without the folder the draft cannot be opened, which is noticed
  // below.
  fs::create_directories(file.parent_path(), error);
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing writes out what is still buffered, so the stream's state is final only after it.
  stream.close();
  if (stream) fs::rename(draft, file, error);
  if (stream && !error) return;
  fs::remove(draft, error);
  throw std::runtime_error(file.string() + " cannot be written");
}

}  // namespace engine
