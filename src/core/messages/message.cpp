#include "core/messages/message.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace core {

MessageActionButton MessageActionButton::ForClass(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view name = demangled ? demangled.get() : type.name();
  name = name.substr(0, name.find('<'));
  return MessageActionButton(std::string(name.substr(name.rfind(':') + 1)));
}

}  // namespace core
