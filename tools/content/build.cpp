/*
 * Brings an output folder up to date with the sources in two rounds of cached steps. Generators
 * run first and their files are added to the sources; only then are the compilers planned, so that
 * they see generated and hand-written files alike. Their results are joined into a catalog, and
 * the output is touched only once that has succeeded. Files are copied from the step cache where
 * their bytes differ, and whatever the catalog does not name is removed.
 */
#include "content/build.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>

#include "content/art/atlas_steps.h"
#include "content/art/font_step.h"
#include "content/base/files.h"
#include "content/base/parallel.h"
#include "content/catalog.h"
#include "content/documents/document_steps.h"
#include "content/episodes/episode_steps.h"
#include "content/sound/sound_steps.h"
#include "content/step_cache.h"

namespace content {
namespace {

namespace fs = std::filesystem;

/// Their files join the sources.
const std::vector<Planner> kGenerators = {PlanEpisodes};

/// Their files are the output.
const std::vector<Planner> kCompilers = {
    PlanSounds,
    PlanAtlases,
    PlanFont,
    PlanDocuments,
};

constexpr const char* kCatalogFile = "catalog.json";

/// Makes builds of one output folder take turns.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) : _descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (_descriptor < 0) throw ContentError(folder, "cannot be opened");
    // Waits until any other holder of the lock is done. Closing the descriptor gives the lock up,
    // also when an error unwinds.
    flock(_descriptor, LOCK_EX);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { close(_descriptor); }

 private:
  int _descriptor;
};

class Build {
 public:
  // _sharedInputs goes into every fingerprint, so a change to the art set, the typeface or the
  // base code redoes all steps. Its initialiser calls CodeDigest, which uses _options and
  // _codeDigests, so both must stay declared before it.
  explicit Build(const BuildOptions& options)
      : _options(options),
        _workshop{SourceTree(options.sources), ArtSet(options.artSet), options.typeface},
        _cache(options.cache),
        _sharedInputs(Sha256(ReadFile(options.artSet)) + Sha256(ReadFile(options.typeface)) +
                      CodeDigest("base")) {}

  BuildReport Run() {
    for (const StepResult& result : RunSteps(kGenerators))
      for (const auto& [path, file] : result.files)
        _workshop.sources.Add(path, _cache.PathOf(file), file.sha256);
    Publish(MakeCatalog(RunSteps(kCompilers)));
    // Pruning waits until Publish has finished reading its files from the cache.
    _cache.Prune();
    return _report;
  }

 private:
  // Hashes the library of one code folder, "documents" being libcontent_documents.a, and remembers
  // the result. The map has no lock, so call this only from the planning thread.
  const std::string& CodeDigest(const std::string& folder) {
    std::string& digest = _codeDigests[folder];
    if (digest.empty() && !_options.libraries.empty())
      digest = Sha256(ReadFile(_options.libraries / ("libcontent_" + folder + ".a")));
    return digest;
  }

  // The key under which a step's result is cached. A source that a step reads but does not list in
  // its inputs is not covered, so a change to it would bring back the old result. An input that is
  // not among the sources throws.
  std::string Fingerprint(const Step& step) {
    std::string all = _sharedInputs + CodeDigest(step.code) + step.name;
    for (const std::string& input : step.inputs) all += '\n' + input + '\n' + _workshop.sources.Digest(input);
    return Sha256(all);
  }

  // Plans and fingerprints on one thread, then runs in parallel the steps that the cache does not
  // hold. Steps, fingerprints and results share one index, so results come back in planning order
  // whichever step ends first.
  std::vector<StepResult> RunSteps(const std::vector<Planner>& planners) {
    std::vector<Step> steps;
    std::vector<std::string> fingerprints;
    for (const Planner plan : planners) {
      for (Step& step : plan(_workshop)) {
        fingerprints.push_back(Fingerprint(step));
        steps.push_back(std::move(step));
      }
    }

    std::vector<StepResult> results(steps.size());
    std::atomic<int> run = 0;
    ParallelFor(steps.size(), [&](std::size_t i) {
      if (std::optional<StepResult> cached = _cache.Find(fingerprints[i])) {
        results[i] = std::move(*cached);
        return;
      }
      results[i] = _cache.Store(fingerprints[i], Within(steps[i].name, steps[i].run));
      ++run;
    });
    _report.steps += static_cast<int>(steps.size());
    _report.stepsRun += run;
    return results;
  }

  void Publish(const Catalog& catalog) {
    const fs::path& output = _options.output;
    fs::create_directories(output);
    const FolderLock lock(output);
    // A folder with files but no catalog was not made by a build, and RemoveStale would empty it.
    // The test stands under the lock, so another build's half-written output is not mistaken for
    // such a folder.
    if (!fs::is_empty(output) && !fs::exists(output / kCatalogFile))
      throw ContentError(output, "is neither empty nor built content, so it is left alone");

    // The catalog goes first: it is what marks the folder as ours, should this build be cut short.
    Update(output / kCatalogFile, catalog.text);
    for (const auto& [path, file] : catalog.files) Update(output / path, ReadFile(_cache.PathOf(file)));
    RemoveStale(catalog);
  }

  void Update(const fs::path& file, const std::string& bytes) {
    // Unchanged files are not rewritten, so they keep their modification time and are not counted.
    if (fs::exists(file) && ReadFile(file) == bytes) return;
    WriteFile(file, bytes);
    ++_report.filesWritten;
  }

  void RemoveStale(const Catalog& catalog) const {
    // The listing is complete before anything is removed, so deletions cannot disturb the
    // iteration.
    std::vector<fs::path> present(fs::recursive_directory_iterator(_options.output), {});
    // Backwards, so that a folder is looked at after what it holds.
    for (auto it = present.rbegin(); it != present.rend(); ++it) {
      const std::string path = it->lexically_relative(_options.output).generic_string();
      // When old/a.json is stale, it goes first; "old" is then found empty and goes too.
      const bool wanted =
          fs::is_directory(*it) ? !fs::is_empty(*it) : path == kCatalogFile || catalog.files.contains(path);
      if (!wanted) fs::remove(*it);
    }
  }

  // Only a reference: the options must outlive the build.
  const BuildOptions& _options;
  Workshop _workshop;
  StepCache _cache;
  std::map<std::string, std::string> _codeDigests;
  std::string _sharedInputs;
  BuildReport _report;
};

}  // namespace

BuildReport BuildContent(const BuildOptions& options) { return Build(options).Run(); }

}  // namespace content
