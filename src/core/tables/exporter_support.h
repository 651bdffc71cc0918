#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/tables/sheet_data.h"
#include "engine/math.h"
#include "runtime/type_id.h"

// For a tool that exports the spreadsheets. The running game calls none of this.
namespace core {

/// Like `SpreadSheetAttribute`, for a class whose rows are of another type; declared as `kSheetRange`.
struct SheetRangeAttribute {
  std::string_view SpreadSheetRange;
  runtime::TypeId DataType;
  std::string_view Profile;
};

namespace detail {
template <class Attribute, class T>
constexpr const Attribute* AttributeOf() {
  if constexpr (std::is_same_v<Attribute, SpreadSheetAttribute> && requires { T::kSpreadSheet; })
    return &T::kSpreadSheet;
  if constexpr (std::is_same_v<Attribute, SheetRangeAttribute> && requires { T::kSheetRange; })
    return &T::kSheetRange;
  return nullptr;
}
}  // namespace detail

template <class Attribute, class T>
constexpr bool HasAttribute() {
  return detail::AttributeOf<Attribute, T>() != nullptr;
}

/// What `select` takes from the attribute of `T`, or a default value when it has none.
template <class Attribute, class T, class Select>
auto GetAttributeValue(Select select) {
  using Value = std::decay_t<std::invoke_result_t<Select, const Attribute&>>;
  const Attribute* attribute = detail::AttributeOf<Attribute, T>();
  return attribute ? Value(select(*attribute)) : Value{};
}

struct SerializableColor {
  void Describe(auto& member) {
    member("_r", Color.r);
    member("_g", Color.g);
    member("_b", Color.b);
    member("_a", Color.a);
  }

  engine::Color Color{0, 0, 0, 0};
};

struct ColorExt {
  static constexpr std::string_view WaitingColor = "#595bde";
  static constexpr std::string_view CompletedColor = "#a4e04f";
  static constexpr std::string_view ErrorColor = "#d95041";

  static std::string WithColor(std::string_view text, std::string_view color);
  /// Opaque, unless `percent` is 0.
  static engine::Color MakeDarker(engine::Color color, float percent);
};

class SpreadSheetsSerializerUtils {
 public:
  explicit SpreadSheetsSerializerUtils(std::string profileName) : _profileName(std::move(profileName)) {}

  /// What lies between the first "Resources" and the next, without the slashes around it.
  /// Throws when there is none.
  static std::string FixResourcesPath(std::string_view path);
  static std::string FixAssetDeliveryPath(std::string_view path);
  /// These two log what is missing.
  bool RuleTypeEmpty(std::string_view setting) const;
  void TypeError(std::optional<runtime::TypeId> type) const;

 private:
  std::string _profileName;
};

}  // namespace core
