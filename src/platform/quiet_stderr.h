#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace platform {

/// Discards the standard error stream while it lives. The system's sound and display libraries print
/// a page of their own for each device they try; the player gets our one sentence instead.
class QuietStderr {
 public:
  QuietStderr() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (_saved >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;
  ~QuietStderr() {
    dup2(_saved, STDERR_FILENO);
    close(_saved);
  }

 private:
  int _saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace platform
