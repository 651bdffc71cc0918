/*
 * Keeps downloaded files on disk under their checksum, and reports one as present only after its
 * size and SHA-256 matched the catalog. Both `Store` and a passed check remember the path, so
 * later queries compare only the size.
 */
#include "engine/delivery/download_cache.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <fstream>

#include "engine/files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool IsListedFile(const CatalogFile& file, std::string_view bytes) {
  return bytes.size() == file.size && Sha256(bytes) == file.sha256;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  // Two digits per byte keep leading zeros: 10 becomes "0a", and 32 bytes make the catalog's 64
  // digits.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

fs::path DownloadCache::PathOf(const CatalogFile& file) const { return _folder / file.sha256; }

bool DownloadCache::Contains(const CatalogFile& file) {
  const fs::path path = PathOf(file);
  std::error_code error;
  // The size is asked for first, so `error` is already set when it is tested; a missing file ends
  // here.
  if (fs::file_size(path, error) != file.size || error) return false;
  if (_verified.contains(path)) return true;

  std::string bytes(file.size, '\0');
  std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes));
  if (!IsListedFile(file, bytes)) {
    fs::remove(path, error);
    return false;
  }
  _verified.insert(path);
  return true;
}

DownloadCache::Outcome DownloadCache::Store(const CatalogFile& file, std::string_view bytes) {
  // Checked before the write, so wrong bytes never replace a file already there.
  if (!IsListedFile(file, bytes)) return Outcome::NotTheListedFile;

  const fs::path path = PathOf(file);
  try {
    ReplaceFile(path, bytes);
  } catch (const std::runtime_error&) {
    return Outcome::CannotWrite;
  }
  _verified.insert(path);
  return Outcome::Stored;
}

}  // namespace engine
