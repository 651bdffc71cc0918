#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace support {

/// Another program, started without a shell. It does not outlive this object, nor the test's process.
class ChildProcess {
 public:
  /// The first word is looked up on the PATH.
  explicit ChildProcess(std::vector<std::string> command, const std::string& input = "");
  ~ChildProcess();

  void Signal(int signal);
  bool HasEnded();
  /// Its exit status, or 128 plus the signal that ended it. Throws when it does not end.
  int Wait();

  /// What it has written so far.
  std::string Output() const { return _streams.Read("output"); }
  std::string Errors() const { return _streams.Read("errors"); }

 private:
  TempFolder _streams;
  pid_t _id = -1;
  std::optional<int> _status;
};

}  // namespace support
