/*
 * Parses text into a tree, hands out readers that point into it, and writes compact JSON straight
 * into a string. Depth is checked before parsing, because later walks over the tree recurse.
 * Readers check the type and range of a value before converting it, and report a mismatch through
 * Fail, which searches the tree for the value's path. The writer keeps no stack of open brackets:
 * Raw decides on commas from the last character written.
 */
#include "runtime/json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace runtime {
namespace {

/// Far beyond any file of ours, far below what recursion over the tree could overflow.
constexpr int kMaxDepth = 96;

// Counts brackets outside strings without checking that they match; 96 open levels pass and the
// 97th ends the scan.
bool IsNestedTooDeeply(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
    const char c = text[i];
    if (c == '"') inString = !inString;
    // Skips the escaped character, so that \" does not end the string.
    if (inString && c == '\\') ++i;
    if (!inString) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
  }
  return depth > kMaxDepth;
}

// Compares addresses, not contents, because equal values may occur in several places. For the 2 in
// {"a":[1,2]} the calls build "/1" and then "/a/1"; the root itself has an empty path.
std::optional<std::string> PathTo(const Json& wanted, const Json& from) {
  if (&from == &wanted) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& member : from.items())
    if (const auto rest = PathTo(wanted, member.value())) return fmt::format("/{}{}", member.key(), *rest);
  return std::nullopt;
}

// Infinity and NaN have no JSON form and become null. A whole number keeps a mark of being
// fractional: 3 becomes "3.0", while "1e+20" stays. Floats are formatted as floats, so 0.1f gives
// "0.1" and not the longer digits of its double.
std::string NumberText(auto value) {
  if (!std::isfinite(value)) return "null";
  std::string text = fmt::format("{}", value);
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}  // namespace

Json ParseJson(std::string_view text, std::string_view source) {
  if (IsNestedTooDeeply(text)) throw JsonError(fmt::format("{}: nested too deeply", source));
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw JsonError(fmt::format("{}: not JSON: {:.200}", source, error.what()));
  }
}

struct JsonDocument::Parsed {
  Json root;
  std::string source;
};

JsonDocument::JsonDocument(std::string_view text, std::string source) {
  // Parsing comes first because it still needs `source` for its errors, which the next line moves
  // away.
  Json root = ParseJson(text, source);
  _parsed = std::make_shared<Parsed>(std::move(root), std::move(source));
}

JsonReader JsonDocument::Root() const { return {_parsed->root, _parsed->root, _parsed->source}; }

bool JsonReader::IsNull() const { return _value->is_null(); }
bool JsonReader::IsObject() const { return _value->is_object(); }
bool JsonReader::IsArray() const { return _value->is_array(); }
bool JsonReader::IsString() const { return _value->is_string(); }
bool JsonReader::IsNumber() const { return _value->is_number(); }

std::optional<JsonReader> JsonReader::Find(std::string_view name) const {
  if (!IsObject()) Fail("expected an object");
  const Json* inOtherCase = nullptr;
  // An exact match wins even after a looser one: in {"id":1,"ID":2}, "ID" finds 2, while "Id"
  // finds 1, the first that differs only in case.
  for (const auto& [key, member] : _value->get_ref<const Json::object_t&>()) {
    if (key == name) return JsonReader(member, *_root, _source);
    if (!inOtherCase && EqualsIgnoringCase(key, name)) inOtherCase = &member;
  }
  if (!inOtherCase) return std::nullopt;
  return JsonReader(*inOtherCase, *_root, _source);
}

JsonReader JsonReader::At(std::string_view name) const {
  const auto member = Find(name);
  if (!member) Fail(fmt::format("\"{}\" is missing", name));
  return *member;
}

std::vector<std::pair<std::string_view, JsonReader>> JsonReader::Members() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<std::pair<std::string_view, JsonReader>> members;
  // The names are views of the keys in the tree, so they too need the document alive.
  for (const auto& [key, member] : _value->get_ref<const Json::object_t&>())
    members.emplace_back(key, JsonReader(member, *_root, _source));
  return members;
}

std::vector<JsonReader> JsonReader::Elements() const {
  if (!IsArray()) Fail("expected an array");
  std::vector<JsonReader> elements;
  elements.reserve(_value->size());
  for (const Json& element : *_value) elements.emplace_back(element, *_root, _source);
  return elements;
}

std::string JsonReader::Text() const { return _value->dump(); }

void JsonReader::Fail(std::string_view problem) const {
  const std::string path = PathTo(*_value, *_root).value_or("");
  throw JsonError(fmt::format("{}{}{}: {}", _source, path.empty() ? "" : " at ", path, problem));
}

bool JsonReader::Bool() const {
  if (!_value->is_boolean()) Fail("expected true or false");
  return _value->get<bool>();
}

int64_t JsonReader::Integer(int64_t lowest, int64_t highest) const {
  // The limit lies below 2^63, so the conversion to int64_t cannot overflow. 2.0 passes as a whole
  // number, 1.5 does not.
  const double number = Number(9e18);
  if (number != std::trunc(number)) Fail("expected a whole number");
  // Read afresh from the tree, since a double rounds above 2^53: 9007199254740993 would lose its
  // last unit.
  const auto integer = _value->get<int64_t>();
  if (integer < lowest || integer > highest) Fail("the number is out of range");
  return integer;
}

double JsonReader::Number(double largest) const {
  if (!IsNumber()) Fail("expected a number");
  const auto number = _value->get<double>();
  if (std::abs(number) > largest) Fail("the number is out of range");
  return number;
}

const std::string& JsonReader::String() const {
  if (!IsString()) Fail("expected a text");
  return _value->get_ref<const std::string&>();
}

int JsonReader::IntegerKey(std::string_view key) const {
  int number = 0;
  const char* end = key.data() + key.size();
  const auto parsed = std::from_chars(key.data(), end, number);
  // The whole key must be a number that fits an int, so "", "12a" and "+5" all fail.
  if (parsed.ec != std::errc() || parsed.ptr != end) Fail(fmt::format("\"{}\" is not a known value", key));
  return number;
}

void JsonWriter::Raw(std::string_view json) {
  // A value after a finished value or member needs a comma; one that starts the text or follows an
  // opening bracket or a colon does not. A string that ends in a brace causes no confusion,
  // because its closing quote comes last.
  if (!_text.empty() && std::string_view("{[:").find(_text.back()) == std::string_view::npos) _text += ',';
  _text += json;
}

void JsonWriter::Key(std::string_view name) {
  String(name);
  // Appended directly, as Raw would put a comma before the colon.
  _text += ':';
}

void JsonWriter::String(std::string_view text) {
  const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  // Quotes, backslashes, control characters and non-ASCII bytes take the slower way through the
  // library, which escapes as needed and replaces invalid UTF-8 where it would otherwise throw.
  if (!std::ranges::all_of(text, isPlain))
    return Raw(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace));
  Raw("\"");
  _text += text;
  _text += '"';
}

void JsonWriter::Number(float value) { Raw(NumberText(value)); }
void JsonWriter::Number(double value) { Raw(NumberText(value)); }

}  // namespace runtime
