/*
 * Checks how DesktopDevice passes addresses to xdg-open, with PATH pointing at a temporary folder,
 * so that the test decides whether there is an opener and what it does.
 */
#include "platform/desktop_device.h"

#include <gmock/gmock.h>

#include "runtime/scope_exit.h"
#include "support/platform/pump_until.h"
#include "support/runtime/log_capture.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

TEST(DesktopDevice, HandsAnAddressOverUntouchedAndLogsEachFailure) {
  const support::TempFolder folder;
  const support::LogCapture log;
  const runtime::ScopeExit restore([path = std::string(getenv("PATH"))] { setenv("PATH", path.c_str(), 1); });
  setenv("PATH", folder.Path().c_str(), 1);
  DesktopDevice device;
  device.OpenUrl("mailto:nobody@example.org");
  EXPECT_EQ(log.warnings.size(), 1u) << "there is no opener";

  // Writes each argument in brackets to a log beside itself. Its exit code 3 becomes the fourth
  // warning once CollectOpeners notices it.
  const auto opener = folder.Write("xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.log\"\nexit 3\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  device.OpenUrl("--help");
  device.OpenUrl("file:///bin/sh");
  EXPECT_EQ(log.warnings.size(), 3u);

  const std::string url = "mailto:a@example.org?subject=$(id) `id`; 'v. 1'";
  device.OpenUrl(url);
  EXPECT_TRUE(support::PumpUntil([&] { device.CollectOpeners(); }, [&] { return log.warnings.size() == 4; }));
  // One pair of brackets means one argument, unexpanded, and no trace of the two refused
  // addresses.
  EXPECT_EQ(folder.Read("xdg-open.log"), "[" + url + "]");
}

}  // namespace
}  // namespace platform
