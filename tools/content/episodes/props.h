#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

#include "content/base/bitmap.h"
#include "content/base/step.h"
#include "content/episodes/outline.h"
#include "content/episodes/rows.h"

namespace content {

/// A picture that can be put into a location. Its points are in world units from its centre.
struct Prop {
  bool Covers(glm::vec2 point) const;
  /// Whether enough of the picture differs from `background` for the eye to find it there.
  bool ShowsOn(glm::vec3 background) const;

  /// With its palettes, as in "oak:gold".
  std::string name;
  /// The picture it is drawn from, with its palettes: two props with the same look are told apart by
  /// nothing but their size.
  std::string look;
  /// The finished picture, with its shadow, at 100 SVG units to the world unit.
  std::string svg;
  /// Without the room for the shadow, like `mask`.
  glm::vec2 size{};
  Bitmap mask;
  /// Of the opaque part, whose lower edge is where the prop stands.
  Box bounds;
  /// Evenly spread over the opaque part.
  std::vector<glm::vec2> samples;
  /// The mean, each channel from 0 to 1.
  glm::vec3 colour{};
  /// It lies on the ground, under everything that stands.
  bool flat = false;
  /// Small things may sit on its upper part.
  bool perch = false;
  /// A person or an animal: nothing is left lying against it.
  bool alive = false;
  /// The clip it answers a tap with, if any.
  std::string sound;
};

/// 1 for the same mean colour, down to 0 for clearly different ones.
float ColourLikeness(const Prop& a, const Prop& b);
/// The share of their two silhouettes that coincides.
float ShapeLikeness(const Prop& a, const Prop& b);

/// Draws props on first use, from our own pictures or else from the art set.
class PropLibrary {
 public:
  explicit PropLibrary(const Workshop& workshop) : _workshop(workshop) {}

  /// Takes a "prop" or a "palette" row; false for any other.
  bool Declare(const Row& row);
  /// The prop lives as long as the library. `user` is blamed for an unknown name.
  const Prop& Get(const std::string& name, const Row& user);

 private:
  Prop Draw(const std::string& name, const Row& user) const;

  const Workshop& _workshop;
  std::map<std::string, Row> _declarations;
  std::map<std::string, Row> _palettes;
  std::map<std::string, Prop> _props;
};

}  // namespace content
