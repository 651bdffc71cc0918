#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace runtime {

/// An enumeration gets names by declaring, beside it,
///   constexpr auto EnumNames(Side) { return std::to_array<EnumName<Side>>({{Side::Left, "Left"}}); }
template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumNames(value); };

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string NameOf(E value) {
  for (const EnumName<E>& entry : EnumNames(value))
    if (entry.value == value) return std::string(entry.name);
  return std::to_string(static_cast<int>(value));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The value of that name, in any letter case.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumName<E>& entry : EnumNames(E{}))
    if (EqualsIgnoringCase(entry.name, name)) return entry.value;
  return std::nullopt;
}

}  // namespace runtime
