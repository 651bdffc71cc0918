/*
 * Runs a program with its three standard streams redirected to files, so a full pipe can never
 * block it. The constructor forks and returns in the parent; `HasEnded` polls without blocking,
 * and both `Wait` and the destructor rely on it.
 */
#include "support/platform/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "support/platform/pump_until.h"

namespace support {

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& input) {
  const std::string streams[] = {_streams.Write("input", input), _streams.Write("output", ""),
                                 _streams.Write("errors", "")};
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);

  _id = fork();
  if (_id < 0) throw std::runtime_error("Cannot start " + command.front());
  if (_id > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  std::signal(SIGINT, SIG_DFL);
  for (int stream = 0; stream < 3; ++stream) dup2(open(streams[stream].c_str(), O_RDWR | O_CLOEXEC), stream);
  execvp(words.front(), words.data());
  // Reached only when `execvp` fails; 127 is the shell's status for a command not found. `_exit`
  // skips the exit handlers and buffers copied from the parent.
  _exit(127);
}

ChildProcess::~ChildProcess() {
  Signal(SIGTERM);
  if (PumpUntil([] {}, [this] { return HasEnded(); })) return;
  Signal(SIGKILL);
  waitpid(_id, nullptr, 0);
}

void ChildProcess::Signal(int signal) {
  if (!HasEnded()) kill(_id, signal);
}

// A child can be reaped only once, so its status is kept. Death by SIGKILL, signal 9, gives 137.
bool ChildProcess::HasEnded() {
  int status = 0;
  if (!_status && waitpid(_id, &status, WNOHANG) == _id)
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return _status.has_value();
}

int ChildProcess::Wait() {
  if (!PumpUntil([] {}, [this] { return HasEnded(); }))
    throw std::runtime_error("A program does not end: " + Errors());
  return *_status;
}

}  // namespace support
