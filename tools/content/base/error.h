#pragma once

#include <stdexcept>
#include <string>

namespace content {

/// A fault in the sources, told as "<file>: <message>".
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, const std::string& message)
      : std::runtime_error(file + ": " + message) {}
};

/// Runs `work`, putting `place` (a file, a node, a row) before the message of any error that has
/// none yet.
template <class Work>
auto Within(const std::string& place, Work&& work) {
  try {
    return work();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    throw ContentError(place, error.what());
  }
}

}  // namespace content
