/*
 * Reads, writes and hashes whole files, held in memory as byte strings.
 */
#include "content/base/files.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>

#include "content/base/error.h"

namespace content {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) throw ContentError(file, error.message());
  std::string bytes(size, '\0');
  // A file that shrank after its size was taken fails here, because fewer bytes arrive than were
  // asked for.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
    throw ContentError(file, "cannot be read");
  return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  static std::atomic<int> drafts = 0;
  fs::create_directories(file.parent_path());
  // The draft lies beside the target, so the rename stays within one file system. The process id
  // and the counter keep simultaneous writers off each other's drafts.
  const fs::path draft = fmt::format("{}.{}-{}.draft", file.string(), getpid(), drafts++);
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  stream.close();
  // Tested after the close, so that a failure to flush the last bytes counts too.
  if (!stream) throw ContentError(file, "cannot be written");
  fs::rename(draft, file);
}

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Stem(std::string_view path) { return fs::path(path).stem(); }

}  // namespace content
