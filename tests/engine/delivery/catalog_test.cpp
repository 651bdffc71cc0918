/*
 * Builds small catalogs as JSON text and checks what the parser makes of them. FileRow and TextRow
 * write single rows, CatalogText wraps them in the two top-level members, and the tests hand the
 * result to the Catalog constructor. One test then queries the catalog by key sets; the other
 * expects construction itself to throw.
 */
#include "engine/delivery/catalog.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "runtime/json.h"

namespace engine {
namespace {

const std::string kChecksum(64, 'a');

std::string FileRow(const std::string& path, const std::string& checksum = kChecksum) {
  return fmt::format(R"("{}": {{"size": 1, "sha256": "{}", "remote": true}})", path, checksum);
}

std::string CatalogText(const std::string& files, const std::string& entries) {
  return fmt::format(R"({{"files": {{{}}}, "entries": [{}]}})", files, entries);
}

std::string TextRow(const std::string& address, const std::string& labels = "") {
  return fmt::format(
      R"({{"address": "{0}", "name": "{0}", "type": "TextAsset", "file": "{0}", "labels": [{1}]}})", address,
      labels);
}

TEST(Catalog, CombinesKeysByTheirMergeMode) {
  const Catalog catalog(CatalogText(FileRow("a") + "," + FileRow("b") + "," + FileRow("c"),
                                    TextRow("a", R"("X", "a")") + "," + TextRow("b", R"("X", "Y")") + "," +
                                        TextRow("c", R"("Y")")),
                        "catalog");
  using enum MergeMode;
  // X marks a and b, Y marks b and c. None uses the first key alone, so Y, X gives bc; Union then
  // appends a for X without repeating b, giving bca.
  const std::vector<std::pair<KeySet, std::string>> cases = {
      {{{"a"}, None}, "a"},
      {{{"Y", "X"}, None}, "bc"},
      {{{"Y", "X"}, Union}, "bca"},
      {{{"unknown", "c"}, Union}, "c"},
      {{{"X", "Y"}, Intersection}, "b"},
      {{{"X"}, Intersection}, "ab"},
      {{{"X", "unknown"}, Intersection}, ""},
      {{{}, Union}, ""},
  };
  for (const auto& [keys, expected] : cases) {
    std::string found;
    for (const CatalogEntry* entry : catalog.Find(keys)) found += entry->location.PrimaryKey;
    EXPECT_EQ(found, expected) << fmt::to_string(fmt::join(keys.keys, ","));
  }
}

TEST(Catalog, RefusesDamageAndNamesThatLeaveTheirFolder) {
  const std::string sprite =
      R"({"address": "s", "name": "s", "type": "Sprite", "file": "a", "sprite": "../s"})";
  // The altered checksum keeps its 64 characters, so only its content can be refused. The cut at
  // 100 falls inside the checksum, which begins at offset 39.
  for (const std::string& text : {
           CatalogText(FileRow("../a"), ""),
           CatalogText(FileRow("texts/../../a"), ""),
           CatalogText(FileRow("/etc/passwd"), ""),
           CatalogText(FileRow("a\\u0000b"), ""),
           CatalogText(FileRow("a", "../" + kChecksum.substr(3)), ""),
           CatalogText(FileRow("a"), sprite),
           CatalogText(FileRow("a"), TextRow("unlisted")),
           CatalogText(FileRow("a"), TextRow("a") + "," + TextRow("a")),
           CatalogText(FileRow("a"), TextRow("a")).substr(0, 100),
       })
    EXPECT_THROW(Catalog(text, "catalog"), runtime::JsonError) << text;
}

}  // namespace
}  // namespace engine
