/*
 * Derives readable class names for holders from their runtime type, with or without the namespace.
 */
#include "assets/assets_holder.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace assets {

std::string FullClassName(const IAssetsHolder& holder) {
  const char* mangled = typeid(holder).name();
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
  // Demangling yields null when it fails; the raw name is returned then.
  return name ? name.get() : mangled;
}

std::string ClassName(const IAssetsHolder& holder) {
  const std::string name = FullClassName(holder);
  // The search stops at the first `<`, so that a `::` inside template arguments is not taken for
  // the end of the namespace: `a::Foo<b::Bar>` gives `Foo<b::Bar>`. Without a `<` the whole name
  // is searched.
  const size_t colons = name.rfind("::", name.find('<'));
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace assets
