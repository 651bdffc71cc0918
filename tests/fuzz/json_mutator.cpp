/*
 * Makes a new JSON text from an old one by parsing it, changing one randomly picked value and
 * writing the tree out again. The constructor gathers the distinct members of all objects in the
 * seeds, from which Change grafts. Change picks such a member before it knows whether it needs
 * one, so the seeds must hold at least one.
 */
#include "fuzz/json_mutator.h"

#include <set>

namespace fuzz {
namespace {

using runtime::Json;

// The pointers lead into the tree itself and hold only until it is changed.
void CollectValues(Json& json, std::vector<Json*>& values) {
  values.push_back(&json);
  if (json.is_structured())
    for (Json& each : json) CollectValues(each, values);
}

std::vector<Json*> ValuesIn(Json& json) {
  std::vector<Json*> values;
  CollectValues(json, values);
  return values;
}

auto& Pick(auto& list, runtime::Random& random) { return list[random.Below(static_cast<int>(list.size()))]; }

const Json& Extreme(const Json& like, runtime::Random& random) {
  static const Json numbers = Json::parse(
      "[0, 1, 2, 5, -1, 0.5, 1000, 2147483647, -2147483648, 9e18, 18446744073709551615, 3e38, -1e308, "
      "1e-45]");
  static const Json texts = Json::parse(R"(["", "x", "/", "..", "a/../../b", "\u0000", "{0}", "#", "é∞"])");
  static const Json others = Json::parse(R"([null, true, false, 0, "", [], {}, [null], [[]], [{}]])");
  // A boolean is only flipped: index 2 holds false and index 1 true.
  if (like.is_boolean()) return others[like == true ? 2 : 1];
  if (random.Below(4) == 0) return Pick(others, random);
  return Pick(like.is_number() ? numbers : like.is_string() ? texts : others, random);
}

}  // namespace

JsonMutator::JsonMutator(const std::vector<std::string>& seeds) {
  std::set<std::string> known;
  for (const std::string& seed : seeds) {
    Json document = Json::parse(seed);
    for (const Json* value : ValuesIn(document)) {
      if (!value->is_object()) continue;
      // A name recurs in the list once for each different value, which gives Namesakes its choice.
      for (const auto& [name, member] : value->items())
        if (known.insert(name + member.dump()).second) _seedMembers.push_back({name, member});
    }
  }
}

std::optional<std::string> JsonMutator::Mutate(std::string_view text, runtime::Random& random) const {
  Json document;
  try {
    document = runtime::ParseJson(text, "the input");
  } catch (const runtime::JsonError&) {
    return std::nullopt;
  }
  const std::vector<Json*> values = ValuesIn(document);
  // Copied, because it may be the very value that is changed, or lie inside it.
  const Json other = *Pick(values, random);
  Change(*Pick(values, random), other, random);
  return document.dump();
}

void JsonMutator::Change(Json& value, const Json& other, runtime::Random& random) const {
  const Member& graft = Pick(_seedMembers, random);
  const int choice = random.Below(6);
  if (choice == 0) {
    value = graft.value.type() == value.type() ? graft.value : other;
  } else if (choice == 1 || !value.is_structured() || value.empty()) {
    // Scalars and empty containers have no part to pick, so they come here for every choice but 0.
    value = Extreme(value, random);
  } else {
    // Choice 2 drops the part. Otherwise an array repeats it, while an object gains a seed member
    // on 3 and on 4 or 5 gets another value for the same name, if the seeds have one.
    const auto part = std::next(value.begin(), random.Below(static_cast<int>(value.size())));
    if (choice == 2)
      value.erase(part);
    else if (value.is_array())
      value.push_back(Json(*part));
    else if (choice == 3)
      value[graft.name] = graft.value;
    else if (const auto namesakes = Namesakes(part.key()); !namesakes.empty())
      *part = *Pick(namesakes, random);
  }
}

std::vector<const Json*> JsonMutator::Namesakes(std::string_view name) const {
  std::vector<const Json*> values;
  for (const Member& member : _seedMembers)
    if (member.name == name) values.push_back(&member.value);
  return values;
}

}  // namespace fuzz
