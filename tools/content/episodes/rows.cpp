/*
 * Reads the line-based text format into rows and hands out their parts. A row is only split into
 * words and options at first; numbers, points and colours are converted when a caller asks, so a
 * malformed one goes unnoticed until then. Complaints all pass through Fail, which adds the row's
 * place.
 */
#include "content/episodes/rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "content/base/error.h"

namespace content {

Row::Row(std::string place, const std::string& line) : _place(std::move(place)) {
  std::istringstream stream(line);
  for (std::string word; stream >> word;) {
    // The first '=' divides, so a value may hold more of them but no spaces. If a key is repeated,
    // the last one wins.
    if (const std::size_t equals = word.find('='); equals != std::string::npos)
      _options[word.substr(0, equals)] = word.substr(equals + 1);
    else if (word.starts_with('+'))
      _options[word.substr(1)] = "";
    else
      _words.push_back(word);
  }
}

void Row::Fail(const std::string& message) const { throw ContentError(_place, message); }

const std::string& Row::Word(std::size_t index) const {
  if (index >= _words.size()) Fail("the row ends too soon");
  return _words[index];
}

std::vector<std::string> Row::WordsFrom(std::size_t index) const {
  if (index >= _words.size()) Fail("the row ends too soon");
  return {_words.begin() + static_cast<std::ptrdiff_t>(index), _words.end()};
}

std::vector<glm::vec2> Row::PointsFrom(std::size_t index) const {
  std::vector<glm::vec2> points;
  for (const std::string& word : WordsFrom(index)) points.push_back(ToPoint(word));
  return points;
}

// Unknown options are noticed only if the caller runs this check.
void Row::Allow(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : _options)
    if (std::ranges::find(keys, key) == keys.end())
      Fail(fmt::format("\"{}\" has no option \"{}\"", Verb(), key));
}

const std::string& Row::Text(const std::string& key) const {
  if (!Has(key)) Fail(fmt::format("the option \"{}\" is missing", key));
  return _options.at(key);
}

// The fallback is for an absent key only; a bare flag or `key=` gives empty text.
std::string Row::Text(const std::string& key, const std::string& otherwise) const {
  return Has(key) ? Text(key) : otherwise;
}

int Row::Count(const std::string& key, int otherwise) const {
  if (!Has(key)) return otherwise;
  const float number = Number(key);
  // "3" and "3.0" pass, "-1" and "2.5" do not.
  if (number < 0 || number != std::floor(number)) Fail(fmt::format("\"{}\" is not a count", Text(key)));
  return static_cast<int>(number);
}

float Row::ToNumber(const std::string& text) const {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "1.5x" fails, as does the empty text of a flag.
  if (error != std::errc() || end != text.data() + text.size())
    Fail(fmt::format("\"{}\" is not a number", text));
  return number;
}

glm::vec2 Row::ToPoint(const std::string& text) const {
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != 2) Fail(fmt::format("\"{}\" is not a point", text));
  return {ToNumber(parts[0]), ToNumber(parts[1])};
}

// Capitals only, and without the '#', which would start a comment in the file.
std::string Row::ToColour(const std::string& text) const {
  if (text.size() != 6 || text.find_first_not_of("0123456789ABCDEF") != std::string::npos)
    Fail(fmt::format("\"{}\" is not a colour", text));
  return '#' + text;
}

std::vector<Row> ParseRows(const std::string& file, const std::string& text) {
  std::vector<Row> rows;
  int number = 0;
  for (const std::string& whole : Split(text, '\n')) {
    // Skipped lines count too, so that places match the file's real line numbers.
    ++number;
    const std::string line = whole.substr(0, whole.find('#'));
    // The '\r' lets blank lines with Windows endings count as blank.
    if (line.find_first_not_of(" \t\r") != std::string::npos)
      rows.emplace_back(fmt::format("{}:{}", file, number), line);
  }
  return rows;
}

// Empty parts are kept except after a final separator: "a,,b" gives three, "a,b," gives two, and
// empty text gives none.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

}  // namespace content
