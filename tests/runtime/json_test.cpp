/*
 * Reads JSON text into a record and writes it back, then compares the result or the error. Record
 * lists its members once, in Describe, and both directions go through that list.
 */
#include "runtime/json.h"

#include <gmock/gmock.h>
#include <tsl/ordered_map.h>

#include <array>

namespace runtime {
namespace {

enum class Side { Left, Right };
// The unnamed parameter only selects the overload for this enum; its value is not used.
constexpr auto EnumNames(Side) {
  return std::to_array<EnumName<Side>>({{Side::Left, "Left"}, {Side::Right, "Right"}});
}

struct Record {
  void Describe(auto& member) {
    member("Count", count);
    member("Share", share);
    member("Side", side);
    member("Names", names);
    member("BySide", bySide);
    member("Next", next);
  }

  int count = 5;
  float share = 1;
  Side side = Side::Left;
  std::vector<std::string> names;
  tsl::ordered_map<Side, ReactiveProperty<int>> bySide;
  std::shared_ptr<Record> next;
};

TEST(Json, WritesWhatItReadInTheSameOrder) {
  // Right comes before Left although its enumerator is the larger, so a map that sorted its keys
  // would fail here.
  const std::string text =
      R"({"Count":-3,"Share":0.1,"Side":1,"Names":["a\"{","é"],"BySide":{"Right":{"Value":2,"HasValue":true},)"
      R"("Left":{"Value":0,"HasValue":true}},"Next":{"Count":5,"Share":1.0,"Side":0,"Names":[],"BySide":{},"Next":null}})";
  EXPECT_EQ(ToJson(FromJson<Record>(text, "test")), text);
}

TEST(Json, PrefersTheExactNameSkipsUnknownMembersAndKeepsDefaults) {
  // The exact name gives 2 although it comes second in the text, 3.0 passes for the whole number
  // 3, and null leaves the default 5.
  for (auto [text, count] : {std::pair{R"({"count":1,"Count":2})", 2},
                             {R"({"COUNT":3.0})", 3},
                             {R"({"Other":[1],"Side":"right"})", 5},
                             {R"({"Count":null})", 5}})
    EXPECT_EQ(FromJson<Record>(text, "test").count, count) << text;
}

TEST(Json, RefusesWhatDoesNotFitAndSaysWhere) {
  // An int ends at 2147483647, so 3000000000 does not fit although it is whole; 1.5 lies in the
  // range but is not whole.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"Next":{"Names":["a",1]}})", "test at /Next/Names/1: expected a text"},
      {R"({"Count":1e300})", "out of range"},
      {R"({"Count":3000000000})", "out of range"},
      {R"({"Count":1.5})", "whole number"},
      {R"({"Share":1e300})", "out of range"},
      {R"({"Side":"Up"})", "not a known value"},
      {"[]", "expected an object"},
      {R"({"Count":)", "not JSON"},
      {std::string(100000, '['), "nested too deeply"}};
  for (const auto& [text, message] : cases)
    EXPECT_THAT([&] { FromJson<Record>(text, "test"); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
}

}  // namespace
}  // namespace runtime
