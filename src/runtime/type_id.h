#pragma once

#include <string_view>
#include <type_traits>

namespace runtime {

/// The identity and name of a type. Unlike `typeid`, it needs only a forward declaration.
class TypeId {
 public:
  template <class T>
  static constexpr TypeId Of() {
    return TypeId(&kName<std::remove_cv_t<T>>);
  }

  /// With its namespaces: "game::lobby::PinsSetup".
  constexpr std::string_view FullName() const { return *_name; }
  /// Without them: "PinsSetup".
  constexpr std::string_view Name() const {
    const size_t colons = _name->substr(0, _name->find('<')).rfind("::");
    return colons == std::string_view::npos ? *_name : _name->substr(colons + 2);
  }

  friend constexpr bool operator==(TypeId, TypeId) = default;
  friend auto operator<=>(TypeId, TypeId) = default;

 private:
  template <class T>
  static constexpr std::string_view Spelling() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_last_of(']') - start);
  }
  template <class T>
  static constexpr std::string_view kName = Spelling<T>();

  constexpr explicit TypeId(const std::string_view* name) : _name(name) {}

  const std::string_view* _name;
};

}  // namespace runtime
