#pragma once

#include <string>
#include <typeinfo>

// For an object's class as `typeid` finds it. A class known at compile time is named by `TypeId`.
namespace runtime {

/// With its namespaces: "game::lobby::PinsSetup".
std::string FullClassName(const std::type_info& type);
/// Without namespaces, enclosing classes and template arguments: "PinsSetup".
std::string SimpleClassName(const std::type_info& type);

}  // namespace runtime
