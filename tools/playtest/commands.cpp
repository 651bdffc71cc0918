/*
 * Drives the game from lines of text and answers each with one line of JSON. RunCommands reads a
 * line, Execute takes it apart with Words and calls the Driver, and whatever the command reports
 * goes into the JsonWriter. A malformed command becomes an "error" answer and play goes on,
 * whereas a failure of the engine itself ends the run with an exception.
 */
#include "playtest/commands.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "playtest/driver.h"
#include "runtime/json.h"

namespace playtest {
namespace {

using namespace engine;
using runtime::JsonWriter;

// Includes the carriage return, so lines that end in "\r\n" work too.
constexpr std::string_view kSpaces = " \t\r";
// A week, in seconds.
constexpr double kLongestWait = 7 * 24 * 3600;
constexpr float kFarthestPixel = 1e6;
constexpr float kLargestAxis = 1000;
constexpr int kLastFinger = 9;

/// The words of a command, taken from left to right. Each getter throws when its word is missing or unfit.
class Words {
 public:
  // For a blank line find_last_not_of gives npos, and adding 1 wraps it to 0, which leaves
  // nothing; the first Word then reports the command as missing.
  explicit Words(std::string_view line) : _rest(line.substr(0, line.find_last_not_of(kSpaces) + 1)) {
    Skip(0);
  }

  std::string_view Word(std::string_view what) { return Take(what, _rest.find_first_of(kSpaces)); }
  // Keeps the spaces inside, so a file name may contain them.
  std::string_view Rest(std::string_view what) { return Take(what, _rest.size()); }

  template <class T>
  T Number(std::string_view what, T lowest, T highest) {
    const std::string_view word = Word(what);
    T value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word must be used up, so "5x" fails, as does "1.5" for a whole number. The range
    // test is written as a negation so that NaN fails it as well.
    if (error != std::errc() || end != word.end() || !(value >= lowest && value <= highest))
      throw std::invalid_argument(fmt::format("{} must be a number from {} to {}", what, lowest, highest));
    return value;
  }
  Vec2 Point() {
    // Braces guarantee evaluation from left to right, so X takes its word before Y.
    return {Number("X", -kFarthestPixel, kFarthestPixel), Number("Y", -kFarthestPixel, kFarthestPixel)};
  }
  // May be left out, which means finger 0.
  int Finger() { return _rest.empty() ? 0 : Number("FINGER", 0, kLastFinger); }

  /// Passes on the last argument, having checked that it is the last.
  template <class T = bool>
  T Last(T value = {}) const {
    // The argument has taken its words by the time this runs. Since callers wrap it around the
    // last argument, "tap 10 20 30" is refused before the driver does anything.
    if (!_rest.empty()) throw std::invalid_argument(fmt::format("unexpected \"{}\"", _rest));
    return value;
  }

 private:
  std::string_view Take(std::string_view what, size_t length) {
    if (_rest.empty()) throw std::invalid_argument(fmt::format("{} is missing", what));
    const std::string_view taken = _rest.substr(0, length);
    // Skips by what was really taken, as `length` is npos when no space follows.
    Skip(taken.size());
    return taken;
  }
  void Skip(size_t length) {
    // Moves to the next word, or to the end if only spaces or nothing remain.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(kSpaces, length), _rest.size()));
  }

  std::string_view _rest;
};

std::array<long, 2> Rounded(Vec2 point) { return {std::lround(point.x), std::lround(point.y)}; }

std::array<long, 4> Rounded(const Bounds& rect) {
  const auto [x, y] = Rounded(rect.min);
  // The size is rounded by itself, not taken from rounded corners: from 0.4 with a width of 10.2
  // gives 0 and 10.
  const auto [width, height] = Rounded(rect.Size());
  return {x, y, width, height};
}

void WriteMembers(JsonWriter& member, const FoundNode& found) {
  member("name", found.name);
  member("id", found.id);
  member("rect", Rounded(found.rect));
  member("tap", found.tap ? std::optional(Rounded(*found.tap)) : std::nullopt);
}

void WriteMembers(JsonWriter& member, const VisibleText& label) {
  member("text", label.text);
  member("rect", Rounded(label.rect));
}

void WriteList(JsonWriter& answer, std::string_view name, const auto& elements) {
  answer.Key(name);
  answer.BeginArray();
  for (const auto& element : elements) {
    answer.BeginObject();
    // The element's type picks the overload, so a new kind of list needs only its own
    // WriteMembers.
    WriteMembers(answer, element);
    answer.EndObject();
  }
  answer.EndArray();
}

/// Writes the members of the answer. False for `quit`.
bool Execute(Driver& driver, Words words, JsonWriter& answer) {
  const std::string_view command = words.Word("the command");
  if (command == "wait") {
    driver.Wait(words.Last(words.Number("SECONDS", 0., kLongestWait)));
  } else if (command == "tap") {
    driver.Tap(words.Last(words.Point()));
  } else if (command == "press" || command == "move") {
    const Vec2 point = words.Point();
    // Taken before the call, so both words are checked before either action.
    const int finger = words.Last(words.Finger());
    command == "press" ? driver.Press(point, finger) : driver.Move(point, finger);
  } else if (command == "release") {
    driver.Release(words.Last(words.Finger()));
  } else if (command == "wheel") {
    driver.Wheel(words.Last(words.Number("AXIS", -kLargestAxis, kLargestAxis)));
  } else if (command == "focus") {
    driver.SetFocus(words.Last(words.Number("the focus", 0, 1)) == 1);
  } else if (command == "find") {
    WriteList(answer, "nodes", driver.Find(words.Last(words.Word("CLASS"))));
  } else if (command == "shot") {
    driver.Shot(words.Rest("FILE"));
  } else if (command == "back") {
    // Commands without arguments still call Last, to refuse stray words.
    words.Last();
    driver.Back();
  } else if (command == "state") {
    words.Last();
    driver.State().Describe(answer);
  } else if (command == "texts") {
    words.Last();
    WriteList(answer, "texts", driver.Texts());
  } else if (command == "quit") {
    words.Last();
    driver.Quit();
    return false;
  } else {
    throw std::invalid_argument(fmt::format("unknown command \"{}\"", command));
  }
  return true;
}

}  // namespace

void RunCommands(Driver& driver, std::istream& commands, std::ostream& answers) {
  bool playing = true;
  // `playing` is tested first, so that no further line is read after `quit`.
  for (std::string line; playing && std::getline(commands, line);) {
    JsonWriter answer;
    try {
      answer.BeginObject();
      playing = Execute(driver, Words(line), answer);
    } catch (const std::exception& error) {
      // Starts afresh, because the command may have written part of its answer before it threw.
      answer = JsonWriter();
      answer.BeginObject();
      answer("error", error.what());
    }
    answer.EndObject();
    // Flushed each time, so that whoever sends the commands can wait for an answer before the next
    // one.
    answers << answer.Text() << '\n' << std::flush;
    // Comes after the answer is out, so the command that met the failure is still answered.
    if (playing && driver.GetEngine().Failure()) throw std::runtime_error(*driver.GetEngine().Failure());
  }
  // Covers commands that run out without a `quit`; after a `quit` it is a second call.
  driver.Quit();
}

}  // namespace playtest
