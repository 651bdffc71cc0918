// libFuzzer's hooks. Usage: fuzzer --target=NAME CORPUS_FOLDER [LIBFUZZER OPTION...], or, to replay a
// finding, fuzzer --target=NAME FILE. Without a target it lists them.
#include <algorithm>
#include <filesystem>

#include "engine/files.h"
#include "fuzz/json_mutator.h"
#include "fuzz/target.h"

namespace {

constexpr std::string_view kTargetOption = "--target=";

// Never destroyed: libFuzzer ends the process with `exit`, when the game's own statics may be gone.
fuzz::Target* target = nullptr;
fuzz::JsonMutator* mutator = nullptr;

std::string_view TextOf(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

extern "C" {

size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::vector<std::string> arguments(*argv, *argv + *argc);
  if (arguments.size() < 3 || !arguments[1].starts_with(kTargetOption)) {
    for (const auto& [name, make] : fuzz::Targets()) fmt::print("{}\n", name);
    std::exit(0);
  }
  target = fuzz::Targets().at(arguments[1].substr(kTargetOption.size()))().release();

  const std::filesystem::path corpus = arguments[2];
  if (is_regular_file(corpus)) return 0;
  const std::vector<std::string> seeds = target->Seeds();
  for (size_t i = 0; i < seeds.size(); ++i) engine::ReplaceFile(corpus / fmt::format("seed-{}", i), seeds[i]);
  if (target->ReadsJson()) mutator = new fuzz::JsonMutator(seeds);
  return 0;
}

size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  runtime::Random random(seed);
  const auto text =
      mutator && random.Below(5) > 0 ? mutator->Mutate(TextOf(data, size), random) : std::nullopt;
  if (!text || text->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::ranges::copy(*text, data);
  return text->size();
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  target->Feed(TextOf(data, size));
  return 0;
}
}
