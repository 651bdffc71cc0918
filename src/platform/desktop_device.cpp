/*
 * Starts the desktop's opener for an address and later collects the ended process. `OpenUrl` adds
 * its process id to `_openers`, and `CollectOpeners` takes it out again.
 */
#include "platform/desktop_device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "runtime/log.h"

namespace platform {

using runtime::LogWarning;

void DesktopDevice::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:"))
    return LogWarning("Not opened, as it is no web or mail address: {}", url);

  std::string program = "xdg-open";
  std::string argument = url;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t opener = 0;
  // `posix_spawnp` returns the error number itself.
  if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ))
    return LogWarning("Cannot open {} ({}: {})", url, program, std::strerror(error));
  _openers.push_back(opener);
}

void DesktopDevice::CollectOpeners() {
  std::erase_if(_openers, [](pid_t opener) {
    int status = 0;
    // 0 means still running, so the id is kept for the next call.
    if (waitpid(opener, &status, WNOHANG) == 0) return false;
    if (status != 0) LogWarning("The desktop found no program that opens the address.");
    return true;
  });
}

}  // namespace platform
