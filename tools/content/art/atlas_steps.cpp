/*
 * Plans one build step for each atlas folder under art/ and compiles it into a page with catalog
 * entries. PlanAtlases reads and checks the listings up front: ReadAtlas gathers sprites from the
 * JSON lists and then from loose SVG files, noting the files it depends on. Drawing waits until
 * the step runs, when Compile rasterises the sprites in parallel, hands them to MakePage and adds
 * the entries. Work on a file or sprite runs inside Within, which is given the place to name in
 * errors.
 */
#include "content/art/atlas_steps.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "content/art/levels.h"
#include "content/art/packer.h"
#include "content/art/page.h"
#include "content/base/files.h"
#include "content/base/parallel.h"
#include "content/base/svg.h"

namespace content {
namespace {

struct SpriteSource {
  std::string name;
  /// For errors: the file that lists the sprite, and its name.
  std::string place;
  /// Its own members over the defaults.
  Json settings;
  /// Empty for an icon of the art set.
  std::string svgFile;
};

struct AtlasSource {
  std::string name;
  Json description;
  /// By name.
  std::map<std::string, SpriteSource> sprites;
  std::vector<std::string> inputs;
};

Json Merged(Json under, const Json& over) {
  // Replaces whole members: a sprite's own labels take the place of the default list and are not
  // added to it.
  under.update(over);
  return under;
}

void AddSprite(const SourceTree& sources, const std::string& file, const std::string& name,
               const Json& defaults, const Json& own, AtlasSource& atlas) {
  SpriteSource sprite{.name = name, .place = file + ": sprite " + name};
  Within(sprite.place, [&] {
    sprite.settings = Merged(defaults, own);
    CheckMembers(sprite.settings, {"icon", "svg", "size", "pixelsPerUnit", "pivot", "border", "address",
                                   "labels", "recolor", "flipX"});
    // An icon wins over "svg", which is then not looked at.
    if (!sprite.settings.contains("icon")) {
      const std::string svg = sprite.settings.value("svg", name);
      // A bare name lies in the atlas's own folder, one with a slash counts from the root of the
      // tree. In atlas ui, "star" becomes art/ui/star.svg and "art/kit/star" becomes
      // art/kit/star.svg.
      sprite.svgFile = (svg.find('/') == std::string::npos ? "art/" + atlas.name + '/' + svg : svg) + ".svg";
      if (!sources.Has(sprite.svgFile)) throw std::runtime_error("there is no " + sprite.svgFile);
      atlas.inputs.push_back(sprite.svgFile);
    }
    // Names are shared by the lists of an atlas, so the same name in two files fails here too.
    if (!atlas.sprites.emplace(name, sprite).second) throw std::runtime_error("is listed twice");
  });
}

AtlasSource ReadAtlas(const SourceTree& sources, const std::string& mainFile) {
  const std::string folder = std::filesystem::path(mainFile).parent_path();
  AtlasSource atlas{.name = std::filesystem::path(folder).filename(),
                    .description = sources.ReadJson(mainFile)};
  // For art/ui/atlas.json the folder is art/ui and the name ui. For art/ui/sub/atlas.json the name
  // is sub, and art/sub does not match the folder.
  if (folder != "art/" + atlas.name) throw std::runtime_error("an atlas lies directly in art/");
  CheckMembers(atlas.description, {"svgScale", "defaults", "sheet", "remote", "sprites"});
  const Json defaults = atlas.description.value("defaults", Json::object());

  // The main file is among those listed, so its own sprites are read by this loop as well.
  for (const std::string& file : sources.List(folder, ".json")) {
    atlas.inputs.push_back(file);
    Within(file, [&] {
      const Json list = sources.ReadJson(file);
      if (file != mainFile) CheckMembers(list, {"defaults", "sprites"});
      // Later layers win: the atlas's defaults, then this list's, then the sprite's own members.
      const Json listDefaults = Merged(defaults, list.value("defaults", Json::object()));
      // Kept in a variable because items() refers to the object it is called on, and a temporary
      // would be gone before the loop body runs.
      const Json listed = list.value("sprites", Json::object());
      for (const auto& sprite : listed.items())
        AddSprite(sources, file, sprite.key(), listDefaults, sprite.value(), atlas);
    });
  }
  // Comes after the lists so that a listed sprite keeps its settings. The extension is cut off
  // because AddSprite puts it back.
  for (const std::string& file : sources.List(folder, ".svg")) {
    if (!atlas.sprites.contains(Stem(file)))
      AddSprite(sources, file, Stem(file), defaults, {{"svg", file.substr(0, file.rfind('.'))}}, atlas);
  }
  return atlas;
}

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

/// Swaps all colours at once, so that one swap's result is not another's source.
std::string Recoloured(const std::string& svg, const Json& swaps) {
  std::map<std::string, std::string> replacements;
  for (const auto& swap : swaps.items()) replacements[Lowered(swap.key())] = swap.value();
  std::string result;
  std::size_t copied = 0;
  for (std::size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
    const std::size_t end = svg.find_first_not_of("0123456789abcdefABCDEF", at + 1);
    // Compares the whole run of hex digits in lower case, so a swap for #fff matches #FFF but
    // leaves #ffffff alone.
    const auto found = replacements.find(Lowered(svg.substr(at, end - at)));
    if (found == replacements.end()) continue;
    result += svg.substr(copied, at - copied) + found->second;
    // If the colour ends the text, end is npos, which the final substr would reject.
    copied = std::min(end, svg.size());
  }
  return result + svg.substr(copied);
}

// An array is taken as it is, even if it changes the proportions. A number sets the longer side:
// 50 for an SVG of 200 by 100 gives a scale of 0.25 and a size of 50 by 25. Without a size,
// svgScale applies.
std::array<double, 2> SizeInUnits(const Json& settings, glm::dvec2 svgSize, double svgScale) {
  const auto size = settings.find("size");
  if (size != settings.end() && size->is_array()) return *size;
  const double scale =
      size == settings.end() ? svgScale : size->get<double>() / std::max(svgSize.x, svgSize.y);
  return {svgSize.x * scale, svgSize.y * scale};
}

int Texels(double units, double pixelsPerUnit) {
  const double texels = units * pixelsPerUnit;
  // The range is checked before the conversion, so a huge product does not reach the int. A tiny
  // one such as 0.3 rounds to 0 and is raised to one texel.
  if (units <= 0 || texels <= 0 || texels > kLargestPage)
    throw std::runtime_error("size times pixelsPerUnit must be above zero and fit on a page");
  return std::max(1, static_cast<int>(std::lround(texels)));
}

void Mirror(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) std::reverse(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width);
}

DrawnSprite Draw(const Workshop& workshop, const SpriteSource& source, double svgScale) {
  const Json& settings = source.settings;
  const std::string svg = Recoloured(source.svgFile.empty() ? workshop.artSet.Svg(settings.at("icon"))
                                                            : workshop.sources.Read(source.svgFile),
                                     settings.value("recolor", Json::object()));

  DrawnSprite sprite{.name = source.name, .size = SizeInUnits(settings, SvgSize(svg), svgScale)};
  // The values a new DrawnSprite starts with serve as the defaults for pivot and border.
  sprite.pivot = settings.value("pivot", sprite.pivot);
  sprite.border = settings.value("border", sprite.border);
  const auto [left, top, right, bottom] = sprite.border;
  // Border and size are both in units here, before pixelsPerUnit is applied.
  if (std::ranges::min(sprite.border) < 0 || left + right > sprite.size[0] || top + bottom > sprite.size[1])
    throw std::runtime_error("the border does not fit inside the sprite");

  const double density = settings.value("pixelsPerUnit", 1.0);
  Bitmap full = RasteriseSvg(svg, Texels(sprite.size[0], density), Texels(sprite.size[1], density));
  // Turns over the pixels alone; pivot and border are not swapped, so they apply to the mirrored
  // picture.
  if (settings.value("flipX", false)) Mirror(full);
  sprite.levels = MakeLevels(std::move(full));
  return sprite;
}

std::vector<Entry> Entries(const AtlasSource& atlas) {
  const std::string file = AtlasFile(atlas.name);
  const auto labels = [](const Json& json) { return json.value("labels", std::vector<std::string>()); };
  std::vector<Entry> entries;
  if (const auto sheet = atlas.description.find("sheet"); sheet != atlas.description.end()) {
    CheckMembers(*sheet, {"address", "labels"});
    const std::string address = sheet->at("address");
    entries.push_back({address, address, AssetType::SpriteSheet, labels(*sheet), file});
  }
  for (const auto& [name, sprite] : atlas.sprites) {
    // Such a sprite is still drawn onto the page but gets no catalog entry of its own.
    if (!sprite.settings.contains("address")) continue;
    entries.push_back(Within(sprite.place, [&] {
      return Entry{sprite.settings.at("address"), name, AssetType::Sprite,
                   labels(sprite.settings),       file, atlas.name + '/' + name};
    }));
  }
  return entries;
}

Products Compile(const Workshop& workshop, const AtlasSource& atlas) {
  const double svgScale = atlas.description.value("svgScale", 1.0);
  std::vector<const SpriteSource*> sources;
  for (const auto& [name, sprite] : atlas.sprites) sources.push_back(&sprite);
  // Sized before the loop, so each job writes to its own slot and needs no lock. The slots follow
  // the map's order by name, whichever job ends first.
  std::vector<DrawnSprite> sprites(sources.size());
  ParallelFor(sources.size(), [&](std::size_t i) {
    sprites[i] = Within(sources[i]->place, [&] { return Draw(workshop, *sources[i], svgScale); });
  });

  Products products = MakePage(atlas.name, sprites);
  products.entries = Entries(atlas);
  if (atlas.description.value("remote", false))
    for (const auto& [path, bytes] : products.files) products.remote.insert(path);
  return products;
}

}  // namespace

std::vector<Step> PlanAtlases(const Workshop& workshop) {
  std::vector<Step> steps;
  for (const std::string& file : workshop.sources.List("art", "/atlas.json")) {
    const AtlasSource atlas = Within(file, [&] { return ReadAtlas(workshop.sources, file); });
    // The step runs after this loop, so it holds a copy of atlas. The workshop is held by
    // reference and has to outlive the steps.
    steps.push_back({file, "art", atlas.inputs, [&workshop, atlas] { return Compile(workshop, atlas); }});
  }
  return steps;
}

}  // namespace content
