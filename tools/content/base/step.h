#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/base/art_set.h"
#include "content/base/error.h"
#include "content/base/source_tree.h"

namespace content {

/// What steps work from. It outlives them, so they may keep a reference.
struct Workshop {
  SourceTree sources;
  ArtSet artSet;
  std::filesystem::path typeface;
};

enum class AssetType { Sprite, SpriteSheet, ObjectTemplate, AudioClip, ConfigAsset, TextAsset, Scene };

/// A row of the catalog. An address may serve several types, but each only once.
struct Entry {
  std::string address;
  std::string name;
  AssetType type = AssetType::TextAsset;
  std::vector<std::string> labels;
  std::string file;
  /// "<atlas>/<name>", for a Sprite.
  std::string sprite;
};

/// A text in a built file that may be a sprite's id or another template's path.
struct Mention {
  std::string file;
  std::string node;
  std::string text;
  /// It stands where nothing but a sprite or a template can.
  bool required = false;
};

struct Products {
  /// Path to bytes.
  std::map<std::string, std::string> files;
  std::vector<Entry> entries;
  /// Those of `files` that the game downloads.
  std::set<std::string> remote;
  /// The ids of the sprites in `files`.
  std::vector<std::string> sprites;
  std::vector<Mention> mentions;
};

/// A unit of work that is redone only when its inputs or its code change. Steps run side by side.
struct Step {
  /// Unique. It is put before errors that name no file, so the main source is a good name.
  std::string name;
  /// The folder of tools/content that holds its code.
  std::string code;
  /// Every source that `run` reads. The art set and the typeface count without saying.
  std::vector<std::string> inputs;
  std::function<Products()> run;
};

/// Lists steps without doing their work: it is called on every build.
using Planner = std::vector<Step> (*)(const Workshop&);

}  // namespace content
