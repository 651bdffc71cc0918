/*
 * Checks that stored preferences survive reopening, damage, a full disk and a sudden kill. Values
 * are written through one object and read back through a later one, so what is read comes from the
 * file and not from memory. Damage is done in between, while no object has the file open.
 */
#include "platform/preferences_file.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "platform/temporary_folder.h"
#include "support/runtime/log_capture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class PreferencesFile : public testing::Test {
 protected:
  // Opening for input as well keeps the rest of the file; output alone would empty it first.
  void Overwrite(std::streamoff offset, const std::string& bytes) const {
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << bytes;
  }

  TemporaryFolder folder;
  fs::path file = folder / "preferences.db";
  // Long enough that the file reaches past each offset damaged below and past the cut at 10,000.
  const std::string save = std::string(40'000, 's');
};

TEST_F(PreferencesFile, KeepsAnyKeyAndValueAcrossRuns) {
  const std::string oddKey = "'); DROP TABLE preferences; --";
  // The length is given because a plain literal would end at the zero byte: 6 bytes for the word,
  // 3 of them its apostrophe, then the zero, a space and the 7.
  const std::string oddValue("it’s\0 7", 9);
  {
    const auto preferences = OpenPreferences(file);
    preferences->SetString(oddKey, "first");
    preferences->SetString(oddKey, oddValue);
    preferences->SetString("empty", "");
    preferences->SetInt("number", -7);
    preferences->SetInt("gone", 1);
    preferences->DeleteKey("gone");
  }
  const auto preferences = OpenPreferences(file);
  EXPECT_EQ(preferences->GetString(oddKey), oddValue);
  EXPECT_EQ(preferences->GetString("empty"), "");
  EXPECT_EQ(preferences->GetInt("number"), -7);
  EXPECT_EQ(preferences->GetInt("gone"), std::nullopt);
  EXPECT_EQ(preferences->GetInt(oddKey), std::nullopt);
  EXPECT_EQ(preferences->GetString("number"), std::nullopt);
}

TEST_F(PreferencesFile, ADamagedFileIsMovedAsideAndAnEarlierOneKept) {
  const std::function<void()> attacks[] = {
      [&] { Overwrite(0, "not a database at all"); },
      [&] { fs::resize_file(file, 10'000); },
      [&] { Overwrite(4096, std::string(4096, '\xff')); },
      [&] { Overwrite(8192, std::string(4096, '\0')); },
  };
  int round = 0;
  for (const auto& attack : attacks) {
    SCOPED_TRACE(++round);
    // The temporary object is gone when this statement ends, so the file is closed before it is
    // damaged.
    OpenPreferences(file)->SetString("UserData", save);
    attack();
    const auto damagedSize = fs::file_size(file);

    const support::LogCapture log;
    EXPECT_EQ(OpenPreferences(file)->GetString("UserData"), std::nullopt);
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(fs::file_size(fmt::format("{}.damaged-{}", file.string(), round)), damagedSize);
  }
}

TEST_F(PreferencesFile, AFileThatCannotBeOpenedIsNotTakenForDamaged) {
  fs::create_directory(file);
  EXPECT_THROW(OpenPreferences(file), std::runtime_error);
  EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(PreferencesFile, TheLastGoodWriteSurvivesAFullDiskAndAKill) {
  const auto playUntilKilled = [&] {
    const auto preferences = OpenPreferences(file);
    preferences->SetString("UserData", save);
    // By default this signal ends a process whose file outgrows the limit. Once it is ignored, the
    // write fails with an error instead, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{200'000, 200'000};
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
      preferences->SetString("UserData", std::string(1'000'000, 'x'));
    } catch (const std::runtime_error&) {
      // If the old save is no longer readable, the function returns and EXPECT_EXIT fails. SIGKILL
      // runs no destructors, so the file is left just as the failed write left it.
      if (preferences->GetString("UserData") == save) std::raise(SIGKILL);
    }
  };
  EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_TRUE(OpenPreferences(file)->GetString("UserData") == save);
}

}  // namespace
}  // namespace platform
