#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// One reader of outside text, ready to be fed.
class Target {
 public:
  virtual ~Target() = default;

  /// Texts that it accepts, taken from the built content.
  virtual std::vector<std::string> Seeds() = 0;
  /// False when the reader refused the text as its contract says. Any error that leaves this is a fault.
  virtual bool Feed(std::string_view text) = 0;
  virtual bool ReadsJson() const { return true; }

 protected:
  static void Require(bool holds, const std::string& what) {
    if (!holds) throw std::logic_error("It should hold that " + what);
  }
};

/// Every target, by the name that `./run fuzz` knows it by.
const std::map<std::string, std::unique_ptr<Target> (*)()>& Targets();

}  // namespace fuzz
