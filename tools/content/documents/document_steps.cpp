/*
 * Plans one step per file in a fixed set of folders. JSON is parsed and written back without
 * whitespace; other files pass through unchanged where their folder allows them. Templates are
 * also searched for texts that may name sprites or other templates. These are only noted here,
 * since a step sees nothing but its own source, and are resolved when the catalog is made.
 */
#include "content/documents/document_steps.h"

#include <optional>
#include <set>

#include "content/base/files.h"

namespace content {
namespace {

struct Folder {
  const char* name;
  /// Without one, its files are reached by path and get no catalog entry.
  std::optional<AssetType> type;
  /// Otherwise it may hold data of any shape and files of any kind.
  bool onlyTemplates;
};

constexpr Folder kFolders[] = {
    {"templates", AssetType::ObjectTemplate, true},
    {"scenes", AssetType::Scene, true},
    {"configs", AssetType::ConfigAsset, true},
    {"kit", std::nullopt, true},
    {"resources", std::nullopt, false},
    {"texts", AssetType::TextAsset, false},
};

/// Finds the texts of a template that may name a sprite or another template.
class MentionFinder {
 public:
  // Keeps both references, so the file name and the list must outlive the finder.
  MentionFinder(const std::string& file, std::vector<Mention>& mentions) : _file(file), _mentions(mentions) {}

  // Walks a node and its children, building a path such as "panel/title" for messages. A child
  // that is not an object gets "?" as its name and is then rejected by the check at the top of the
  // call.
  void VisitNode(const Json& node, const std::string& path) {
    if (!node.is_object()) throw ContentError(_file, "node " + path + ": an object is expected");
    for (const auto& member : node.items()) {
      if (member.key() != "children") {
        VisitValue(member.value(), member.key(), path);
        continue;
      }
      for (const Json& child : member.value())
        VisitNode(child, path + '/' + (child.is_object() ? child.value("name", "?") : "?"));
    }
  }

 private:
  // Array elements inherit the key of their array, so each text in "Sprite": ["a", "b"] is
  // required. Members of a nested object go by their own keys instead.
  void VisitValue(const Json& value, const std::string& key, const std::string& node) {
    if (value.is_object()) {
      for (const auto& member : value.items()) VisitValue(member.value(), member.key(), node);
    } else if (value.is_array()) {
      for (const Json& element : value) VisitValue(element, key, node);
    } else if (value.is_string()) {
      const auto& text = value.get_ref<const std::string&>();
      const bool required = !text.empty() && (key == "Sprite" || key == "template");
      // A text is noted once per file, at the first node that has it. The flag is part of the key,
      // so an optional mention does not hide a later required one.
      if ((required || text.find('/') != std::string::npos) && _seen.emplace(text, required).second)
        _mentions.push_back({_file, node, text, required});
    }
  }

  const std::string& _file;
  std::vector<Mention>& _mentions;
  std::set<std::pair<std::string, bool>> _seen;
};

// Gives false for JSON that is not an object, so arrays and plain values in a loose folder count
// as data.
bool LooksLikeTemplate(const Json& json) {
  return json.contains("components") || json.contains("children") || json.contains("template");
}

Products Compile(const SourceTree& sources, const Folder& folder, const std::string& path) {
  Products products;
  // "texts/intro.txt" gets the address "intro". Two files of one type with the same stem therefore
  // clash in the catalog, unless a template sets its own address.
  Entry entry{.address = Stem(path), .name = Stem(path), .file = path};
  if (path.ends_with(".json")) {
    Json json = sources.ReadJson(path);
    if (folder.onlyTemplates || LooksLikeTemplate(json)) {
      // This also makes sure that the root is an object, which the calls to value() below rely on.
      MentionFinder(path, products.mentions).VisitNode(json, entry.name);
      entry.address = json.value("address", entry.address);
      entry.labels = json.value("labels", entry.labels);
      if (json.value("remote", false)) products.remote.insert(path);
      // Both are handed on through the products, so the built file does without them. Labels are
      // copied but stay in the file too.
      json.erase("address");
      json.erase("remote");
    }
    // Data that is not a template comes here with all its members, even one called "address".
    products.files[path] = json.dump();
  } else if (folder.onlyTemplates) {
    throw ContentError(path, "only .json files belong in this folder");
  } else {
    products.files[path] = sources.Read(path);
  }
  if (folder.type) {
    entry.type = *folder.type;
    products.entries.push_back(std::move(entry));
  }
  return products;
}

}  // namespace

std::vector<Step> PlanDocuments(const Workshop& workshop) {
  std::vector<Step> steps;
  for (const Folder& folder : kFolders) {
    for (const std::string& path : workshop.sources.List(folder.name)) {
      // The workshop and the folder table outlive the step and are captured by reference; the path
      // is copied, because the list it comes from is gone when the step runs. It is also the only
      // source that Compile reads, hence the single input.
      steps.push_back({path, "documents", {path}, [&workshop, &folder, path] {
                         return Compile(workshop.sources, folder, path);
                       }});
    }
  }
  return steps;
}

}  // namespace content
