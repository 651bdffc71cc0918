/*
 * Checks that a built page of pixels agrees with the atlas that describes it, and that damaged
 * copies of the page are refused. The damaged copies are made from the same built file, so the
 * content must exist before these tests run.
 */
#include "platform/pixel_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "build_paths.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

const std::filesystem::path kAtlases = std::filesystem::path(kBuiltContentDir) / "atlases";

TEST(PixelFile, GivesThePageThatTheAtlasDescribes) {
  const auto atlas = nlohmann::json::parse(std::ifstream(kAtlases / "ui.json"));
  const Pixels page = ReadPixelFile(kAtlases / "ui.pixels");
  EXPECT_EQ(atlas["size"], nlohmann::json({page.width, page.height}));
  // The atlas gives x first, then y: with a width of 10, x 3 and y 2 make pixel 23, which starts
  // at byte 92. The 16 bytes from there are four opaque white pixels in a row.
  const std::size_t white = atlas["white"][1].get<int>() * page.width + atlas["white"][0].get<int>();
  EXPECT_THAT(std::span(page.rgba).subspan(white * 4, 16), testing::Each(255));
}

TEST(PixelFile, RefusesADamagedFileByName) {
  const support::TempFolder folder;
  const std::string whole = folder.Read(kAtlases / "ui.pixels");
  const auto flipped = [&](std::size_t at, char bits) {
    std::string bytes = whole;
    bytes[at] ^= bits;
    return bytes;
  };
  // Byte 7 is the last before the height at 8, so flipping 0x40 there changes a little-endian
  // width by 1,073,741,824.
  const std::map<std::string, std::string> damaged = {{"empty", ""},
                                                      {"header-only", whole.substr(0, 12)},
                                                      {"cut", whole.substr(0, whole.size() / 2)},
                                                      {"magic", flipped(0, 1)},
                                                      {"width", flipped(4, 1)},
                                                      {"height", flipped(8, 1)},
                                                      {"huge", flipped(7, 0x40)},
                                                      {"garbled", flipped(whole.size() / 2, 0x10)}};
  for (const auto& [name, bytes] : damaged) {
    // Each file is named after its fault, so finding that name in the message proves that the
    // error tells which file is bad.
    const std::filesystem::path file = folder.Write(name, bytes);
    EXPECT_THAT([&] { ReadPixelFile(file); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
  }
  EXPECT_THROW(ReadPixelFile(folder.Path() / "missing"), std::runtime_error);
}

}  // namespace
}  // namespace platform
