#pragma once

#include <map>
#include <span>
#include <string>

#include "content/step_cache.h"

namespace content {

struct Catalog {
  std::map<std::string, StoredFile> files;
  /// The text of catalog.json.
  std::string text;
};

/// Joins the steps' results. Throws on a file or an address made twice, and on dangling sprite
/// ids and template paths, which are all listed.
Catalog MakeCatalog(std::span<const StepResult> results);

}  // namespace content
