/*
 * Turns type information into readable names by demangling them through the C++ ABI.
 */
#include "runtime/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace runtime {

std::string FullClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return demangled ? demangled.get() : type.name();
}

std::string SimpleClassName(const std::type_info& type) {
  std::string name = FullClassName(type);
  // Template arguments go first, as they may hold colons: "a::Box<b::C>" becomes "a::Box", then
  // "Box".
  name = name.substr(0, name.find('<'));
  return name.substr(name.rfind(':') + 1);
}

}  // namespace runtime
