/*
 * Picks between a content build and a contact sheet from the shape of the arguments, starting from
 * folders fixed at compile time. The exit code is 0 for success, 2 for wrong usage and 1 for an
 * exception, whose message goes to stderr.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "content/art/contact_sheet.h"
#include "content/build.h"

namespace {

constexpr const char* kUsage = R"(usage: content_build [SOURCES OUTPUT]
       content_build --contact-sheet ATLAS PICTURE.png
Builds the game's content, or draws the sprites of a built atlas side by side.
TRINKET_CONTENT_CACHE names a folder of finished steps that several build trees can share.
)";

int Run(const std::vector<std::string>& arguments) {
  const char* sharedCache = std::getenv("TRINKET_CONTENT_CACHE");
  content::BuildOptions options{.sources = TRINKET_SOURCES,
                                .output = TRINKET_OUTPUT,
                                .cache = sharedCache ? sharedCache : TRINKET_CACHE,
                                .artSet = TRINKET_ART_SET,
                                .typeface = TRINKET_TYPEFACE,
                                .libraries = TRINKET_LIBRARIES};
  if (arguments.size() == 3 && arguments[0] == "--contact-sheet") {
    // The atlas is looked up in the built-in output folder, since this form takes no other.
    content::WriteContactSheet(options.output, arguments[1], options.typeface, arguments[2]);
    return 0;
  }
  // The dash test sends a mistyped option to the usage text instead of taking it for a source
  // folder.
  if (arguments.size() == 2 && !arguments[0].starts_with('-')) {
    options.sources = arguments[0];
    options.output = arguments[1];
  } else if (!arguments.empty()) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  const content::BuildReport report = content::BuildContent(options);
  // A build with nothing to do prints nothing.
  if (report.stepsRun > 0 || report.filesWritten > 0) {
    fmt::print("content: {} of {} steps run, {} files written\n", report.stepsRun, report.steps,
               report.filesWritten);
  }
  return 0;
}

}  // namespace

int main(int count, char** values) {
  try {
    return Run({values + 1, values + count});
  } catch (const std::exception& error) {
    fmt::print(stderr, "content error: {}\n", error.what());
    return 1;
  }
}
