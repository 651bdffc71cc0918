/*
 * Keeps the results of build steps on disk. Store writes each product file under the digest of its
 * bytes and then a JSON record under the step's fingerprint; Find reads the record back and checks
 * that its files are still there. Find also renews the times of what it touches, and Prune goes by
 * those times to remove the rest.
 */
#include "content/step_cache.h"

#include <chrono>

#include "content/base/files.h"

namespace content {

namespace fs = std::filesystem;

// The member names are the keys of the JSON records, and reading a record requires them to be
// present.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoredFile, size, sha256, remote)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entry, address, name, type, labels, file, sprite)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Mention, file, node, text, required)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StepResult, files, entries, sprites, mentions)

namespace {

constexpr std::chrono::hours kKeptUnused{1};

/// False when the file is not there.
bool MarkUsed(const fs::path& file) {
  std::error_code error;
  fs::last_write_time(file, fs::file_time_type::clock::now(), error);
  return !error;
}

}  // namespace

StepCache::StepCache(fs::path folder) : _folder(std::move(folder)) { fs::create_directories(_folder); }

std::optional<StepResult> StepCache::Find(const std::string& fingerprint) const {
  const fs::path record = _folder / (fingerprint + ".json");
  // Renewed before reading, so that the record counts as in use from here on.
  if (!MarkUsed(record)) return std::nullopt;
  const auto json = nlohmann::json::parse(ReadFile(record), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  auto result = json.get<StepResult>();
  // Prune judges each file by its own time, so the record's renewal does not protect them. The
  // size shows up a file cut short, but the digest is not computed again.
  for (const auto& [path, file] : result.files)
    if (!MarkUsed(PathOf(file)) || fs::file_size(PathOf(file)) != file.size) return std::nullopt;
  return result;
}

StepResult StepCache::Store(const std::string& fingerprint, Products products) const {
  StepResult result{.entries = std::move(products.entries),
                    .sprites = std::move(products.sprites),
                    .mentions = std::move(products.mentions)};
  for (const auto& [path, bytes] : products.files) {
    const StoredFile file{bytes.size(), Sha256(bytes), products.remote.contains(path)};
    // Files with equal bytes share one place, whatever their paths.
    WriteFile(PathOf(file), bytes);
    result.files[path] = file;
  }
  // Written last, so that a record does not appear before the files it names.
  WriteFile(_folder / (fingerprint + ".json"), nlohmann::json(result).dump());
  return result;
}

void StepCache::Prune() const {
  const auto oldest = fs::file_time_type::clock::now() - kKeptUnused;
  for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) {
    // The folder is named by the user; a file that is not named by a digest is not ours.
    const std::string name = entry.path().filename();
    // Accepts 64 hexadecimal digits, either alone or followed by something else such as ".json".
    const bool ours = name.substr(0, name.find_first_not_of("0123456789abcdef")).size() == 64;
    std::error_code gone;
    // Another process may remove the file first. The errors are ignored, as the file is then gone
    // anyway.
    if (ours && entry.last_write_time(gone) < oldest) fs::remove(entry, gone);
  }
}

}  // namespace content
