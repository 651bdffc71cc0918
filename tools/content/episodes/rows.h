#pragma once

#include <glm/vec2.hpp>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// One line of a location or episode file: a verb, words, and `key=value` options. Whatever is
/// missing or malformed is an error that names the file and the line.
class Row {
 public:
  Row(std::string place, const std::string& line);

  /// "<file>:<line>".
  const std::string& Place() const { return _place; }
  [[noreturn]] void Fail(const std::string& message) const;

  const std::string& Verb() const { return Word(0); }
  const std::string& Word(std::size_t index) const;
  std::vector<std::string> WordsFrom(std::size_t index) const;
  glm::vec2 Point(std::size_t index) const { return ToPoint(Word(index)); }
  /// At least one.
  std::vector<glm::vec2> PointsFrom(std::size_t index) const;

  /// Fails on any other option.
  void Allow(std::initializer_list<std::string_view> keys) const;
  /// A flag is written `+key`.
  bool Has(const std::string& key) const { return _options.contains(key); }
  const std::string& Text(const std::string& key) const;
  std::string Text(const std::string& key, const std::string& otherwise) const;
  float Number(const std::string& key) const { return ToNumber(Text(key)); }
  float Number(const std::string& key, float otherwise) const { return Has(key) ? Number(key) : otherwise; }
  int Count(const std::string& key, int otherwise) const;

  float ToNumber(const std::string& text) const;
  /// From "x,y".
  glm::vec2 ToPoint(const std::string& text) const;
  /// "RRGGBB" gives "#RRGGBB".
  std::string ToColour(const std::string& text) const;

 private:
  std::string _place;
  std::vector<std::string> _words;
  std::map<std::string, std::string> _options;
};

/// Skips blank lines and everything after a '#'.
std::vector<Row> ParseRows(const std::string& file, const std::string& text);

std::vector<std::string> Split(const std::string& text, char separator);

}  // namespace content
