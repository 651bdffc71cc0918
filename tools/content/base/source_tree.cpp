/*
 * Indexes a folder of source files by relative path, with a SHA-256 of each taken when it is
 * added. The bytes are not kept: Read fetches them from disk again. Generated files enter the same
 * index through Add and are then listed and read like the rest.
 */
#include "content/base/source_tree.h"

#include "content/base/error.h"
#include "content/base/files.h"

namespace content {

namespace fs = std::filesystem;

SourceTree::SourceTree(const fs::path& folder) {
  if (!fs::is_directory(folder)) throw ContentError(folder, "no such folder");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& file = entry.path();
    if (entry.is_regular_file() && !file.filename().string().starts_with('.'))
      Add(file.lexically_relative(folder).generic_string(), file, Sha256(ReadFile(file)));
  }
}

void SourceTree::Add(const std::string& path, fs::path file, std::string sha256) {
  // Paths from the folder scan are unique, so a clash can only come from a later Add, which the
  // message reflects.
  if (!_sources.emplace(path, Source{std::move(file), std::move(sha256)}).second)
    throw ContentError(path, "is generated, but there is such a source already");
}

std::vector<std::string> SourceTree::List(const std::string& folder, std::string_view suffix) const {
  // The closing slash keeps "kit" from matching "kitchen/a.json".
  const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
  std::vector<std::string> paths;
  // Keys with the same prefix stand together in the sorted map, so the walk can stop at the first
  // one without it.
  for (auto it = _sources.lower_bound(prefix); it != _sources.end() && it->first.starts_with(prefix); ++it)
    if (it->first.ends_with(suffix)) paths.push_back(it->first);
  return paths;
}

std::string SourceTree::Read(const std::string& path) const { return ReadFile(Find(path).file); }

Json SourceTree::ReadJson(const std::string& path) const {
  // A parse error does not know its file, so Within adds the path. Errors from Read name theirs
  // already and pass unchanged.
  return Within(path, [&] { return Json::parse(Read(path)); });
}

const SourceTree::Source& SourceTree::Find(const std::string& path) const {
  const auto found = _sources.find(path);
  if (found == _sources.end()) throw ContentError(path, "no such source");
  return found->second;
}

}  // namespace content
