#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/enum_names.h"
#include "runtime/reactive_property.h"

// Reading and writing JSON. A type lists its members once, in their stored order, for both ways:
//
//   struct Season {
//     void Describe(auto& member) { member("ID", ID); member("Points", Points); }
//   };
//
// or converts by hand, with `ReadJson(const JsonReader&, T&)` and `WriteJson(JsonWriter&, const T&)`
// declared beside it. Built in: bool, numbers, strings, enumerations (written as integers, also read
// by name), optionals and smart pointers (null), vectors, maps and reactive values.
//
// A member is matched by its exact name, then in any letter case. Unknown members are skipped;
// absent ones, and null where the type has no "none", keep their value. Order is kept.
namespace runtime {

using Json = nlohmann::ordered_json;

/// Its message names the source and the place in it.
class JsonError : public std::runtime_error {
  using runtime_error::runtime_error;
};

/// Throws `JsonError` for anything but JSON of a sane depth. `source` names the text in errors.
Json ParseJson(std::string_view text, std::string_view source);

/// A position in a `JsonDocument`, valid while that lives.
class JsonReader {
 public:
  /// `root` and `source` serve to say where an error lies.
  JsonReader(const Json& value, const Json& root, std::string_view source)
      : _value(&value), _root(&root), _source(source) {}

  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsNumber() const;

  /// These three fail unless the value is an object, an object and an array.
  std::optional<JsonReader> Find(std::string_view name) const;
  std::vector<std::pair<std::string_view, JsonReader>> Members() const;
  std::vector<JsonReader> Elements() const;
  /// Fails when the member is absent.
  JsonReader At(std::string_view name) const;

  template <class T>
  void Read(T& into) const;
  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }
  /// Reads the member, when there is one.
  template <class T>
  void operator()(std::string_view name, T& field) const {
    if (const auto member = Find(name)) member->Read(field);
  }

  /// The value as compact JSON text.
  std::string Text() const;
  const Json& Raw() const { return *_value; }
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  bool Bool() const;
  int64_t Integer(int64_t lowest, int64_t highest) const;
  double Number(double largest) const;
  const std::string& String() const;
  int IntegerKey(std::string_view key) const;
  template <class Key>
  Key ReadKey(std::string_view key) const;

  const Json* _value;
  const Json* _root;
  std::string_view _source;
};

class JsonDocument {
 public:
  /// Throws as `ParseJson` does.
  JsonDocument(std::string_view text, std::string source);
  JsonReader Root() const;

 private:
  struct Parsed;
  std::shared_ptr<const Parsed> _parsed;
};

/// Writes compact JSON text.
class JsonWriter {
 public:
  template <class T>
  void Write(const T& value);
  /// Writes a member of the open object.
  template <class T>
  void operator()(std::string_view name, const T& value) {
    Key(name);
    Write(value);
  }

  void BeginObject() { Open('{'); }
  void EndObject() { _text += '}'; }
  void BeginArray() { Open('['); }
  void EndArray() { _text += ']'; }
  void Key(std::string_view name);
  /// Writes text that is JSON already.
  void Raw(std::string_view json);

  const std::string& Text() const { return _text; }

 private:
  void Open(char bracket) { Raw({&bracket, 1}); }
  void String(std::string_view text);
  void Number(float value);
  void Number(double value);

  std::string _text;
};

template <class T>
T FromJson(std::string_view text, std::string source) {
  return JsonDocument(text, std::move(source)).Root().As<T>();
}

template <class T>
std::string ToJson(const T& value) {
  JsonWriter writer;
  writer.Write(value);
  return writer.Text();
}

namespace detail {
template <class T>
concept Reactive = requires(T value) { value.SetAndForceNotify(value.Value()); };
template <class T>
concept Optional = requires(T value) { value.has_value(); };
template <class T>
concept SmartPointer = requires { typename T::element_type; };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = requires(T value) { value.pop_back(); };
}  // namespace detail

template <class Key>
Key JsonReader::ReadKey(std::string_view key) const {
  if constexpr (std::is_same_v<Key, std::string>) {
    return std::string(key);
  } else {
    if constexpr (NamedEnum<Key>)
      if (const auto named = ParseEnum<Key>(key)) return *named;
    return static_cast<Key>(IntegerKey(key));
  }
}

template <class T>
void JsonReader::Read(T& into) const {
  if (IsNull()) {
    if constexpr (detail::Optional<T> || detail::SmartPointer<T>) into.reset();
  } else if constexpr (requires { ReadJson(*this, into); }) {
    ReadJson(*this, into);
  } else if constexpr (std::is_same_v<T, bool>) {
    into = Bool();
  } else if constexpr (std::is_integral_v<T>) {
    using Widest = std::conditional_t<sizeof(T) == sizeof(int64_t), int64_t, T>;
    into = static_cast<T>(Integer(std::numeric_limits<T>::min(), std::numeric_limits<Widest>::max()));
  } else if constexpr (std::is_floating_point_v<T>) {
    into = static_cast<T>(Number(std::numeric_limits<T>::max()));
  } else if constexpr (std::is_same_v<T, std::string>) {
    into = String();
  } else if constexpr (std::is_enum_v<T>) {
    into = IsString() ? ReadKey<T>(String()) : static_cast<T>(As<int>());
  } else if constexpr (detail::Reactive<T>) {
    auto value = into.Value();
    (*this)("Value", value);
    into.Set(std::move(value));
  } else if constexpr (detail::Optional<T>) {
    Read(into.emplace());
  } else if constexpr (detail::SmartPointer<T>) {
    auto made = std::make_unique<std::remove_const_t<typename T::element_type>>();
    Read(*made);
    into = std::move(made);
  } else if constexpr (detail::Map<T>) {
    into.clear();
    for (const auto& [key, member] : Members()) member.Read(into[ReadKey<typename T::key_type>(key)]);
  } else if constexpr (detail::List<T>) {
    into.clear();
    for (const JsonReader& element : Elements()) into.push_back(element.As<typename T::value_type>());
  } else {
    if (!IsObject()) Fail("expected an object");
    into.Describe(*this);
  }
}

template <class T>
void JsonWriter::Write(const T& value) {
  if constexpr (requires { WriteJson(*this, value); }) {
    WriteJson(*this, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    Raw(value ? "true" : "false");
  } else if constexpr (std::is_integral_v<T>) {
    Raw(std::to_string(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    Number(value);
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    String(value);
  } else if constexpr (std::is_enum_v<T>) {
    Write(static_cast<int>(value));
  } else if constexpr (detail::Reactive<T>) {
    BeginObject();
    (*this)("Value", value.Value());
    (*this)("HasValue", true);
    EndObject();
  } else if constexpr (detail::Optional<T> || detail::SmartPointer<T>) {
    value ? Write(*value) : Raw("null");
  } else if constexpr (detail::Map<T>) {
    BeginObject();
    for (const auto& [key, member] : value) {
      if constexpr (NamedEnum<typename T::key_type>)
        (*this)(NameOf(key), member);
      else if constexpr (std::is_same_v<typename T::key_type, std::string>)
        (*this)(key, member);
      else
        (*this)(std::to_string(static_cast<int>(key)), member);
    }
    EndObject();
  } else if constexpr (requires { value.begin(); }) {
    BeginArray();
    for (const auto& element : value) Write(element);
    EndArray();
  } else {
    BeginObject();
    // Describe serves reading too, so it is not const; given a writer it changes nothing.
    const_cast<T&>(value).Describe(*this);
    EndObject();
  }
}

}  // namespace runtime
