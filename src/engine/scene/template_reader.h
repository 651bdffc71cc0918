#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_store.h"
#include "engine/scene/template.h"
#include "runtime/json.h"

namespace engine {

/// Turns a template's JSON (docs/content.md) into a dormant tree. Errors name the file and the node.
class TemplateReader {
 public:
  explicit TemplateReader(ContentStore& content) : _content(content) {}

  /// `path` names the text in errors, and its last part is the root's name unless the text gives one.
  std::unique_ptr<Node> Read(std::string_view text, const std::string& path);
  /// The template in the file `path`.json.
  TemplatePtr ReadReferenced(const std::string& path);

  ContentStore& Content() const { return _content; }

 private:
  struct Unconfigured;

  void Expand(runtime::Json& node, int depth);
  const runtime::Json& Included(const std::string& path, int depth);
  void Build(Node& node, const runtime::Json& json, std::vector<Unconfigured>& components);
  static void ReadRect(Settings& setting, Node& node);

  ContentStore& _content;
  std::map<std::string, std::shared_ptr<runtime::Json>> _included;
  int _referenceDepth = 0;
};

}  // namespace engine
