#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/json.h"
#include "runtime/random.h"

namespace fuzz {

/// Changes a document so that it is still JSON, which a change of bytes seldom is: drops and repeats
/// values, puts extreme ones in their place, and grafts on members of the seeds.
class JsonMutator {
 public:
  explicit JsonMutator(const std::vector<std::string>& seeds);

  /// None when `text` is no JSON.
  std::optional<std::string> Mutate(std::string_view text, runtime::Random& random) const;

 private:
  struct Member {
    std::string name;
    runtime::Json value;
  };

  void Change(runtime::Json& value, const runtime::Json& other, runtime::Random& random) const;
  /// What the seeds hold under that name.
  std::vector<const runtime::Json*> Namesakes(std::string_view name) const;

  std::vector<Member> _seedMembers;
};

}  // namespace fuzz
