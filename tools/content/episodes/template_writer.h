#pragma once

#include <map>
#include <string>

#include "content/base/json.h"
#include "content/episodes/location.h"

namespace content {

/// Turns the stages of one location into node trees, and the props they use into that location's atlas.
class TemplateWriter {
 public:
  /// `sparkle` is what a tapped producer gives off.
  TemplateWriter(std::string atlas, const Location& location, const Prop& sparkle)
      : _atlas(std::move(atlas)), _location(location), _sparkle(sparkle) {}

  /// The ground, then the pieces from back to front.
  Json Nodes(const Stage& stage, int order = 0);
  /// The atlas sources for everything written so far.
  void AddAtlas(Products& products) const;

 private:
  struct Use {
    const Prop* prop = nullptr;
    float largestScale = 0;
  };

  Json Renderer(const Prop& prop, float scale = 1);
  Json Picture(const Piece& piece, glm::vec2 origin);
  Json Item(const Prop& prop);
  Json Producer(const Piece& piece, std::size_t index);
  Json Animal(const Piece& piece);

  std::string _atlas;
  const Location& _location;
  const Prop& _sparkle;
  /// By sprite name.
  std::map<std::string, Use> _uses;
};

/// `[x, y]`, to a hundredth of a unit.
Json PointJson(glm::vec2 point);

}  // namespace content
