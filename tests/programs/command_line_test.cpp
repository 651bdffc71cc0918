/*
 * Starts the built programs as child processes and judges them from outside, by exit code, output,
 * error text and the files they leave. The data folder is redirected to a temporary one before
 * each test, and the children inherit that setting. Refused starts share one check: a failing exit
 * code and a single line that names the reason. Tests in which the game opens its window set up a
 * virtual display first.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "build_paths.h"
#include "platform/data_folder.h"
#include "support/platform/child_process.h"
#include "support/platform/pump_until.h"
#include "support/platform/virtual_display.h"

namespace {

using support::ChildProcess;
using testing::HasSubstr;

const std::string kGame = std::string(kProgramsDir) + "/trinket-trail";
const std::string kPlaytest = std::string(kProgramsDir) + "/playtest";

class Programs : public testing::Test {
 protected:
  Programs() { setenv("XDG_DATA_HOME", home.Path().c_str(), 1); }

  // Counting line breaks catches both a reason that is buried among other messages and one that
  // lacks its final newline.
  static void ExpectRefusal(const std::vector<std::string>& command, const std::string& reason) {
    ChildProcess program(command);
    EXPECT_THAT(program.Wait(), testing::AnyOf(1, 2)) << reason;
    EXPECT_THAT(program.Errors(), HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
  }

  support::TempFolder home;
};

TEST_F(Programs, RefuseToStartWithOneClearLine) {
  // Holds its folder until the test ends, which is what makes the "already running" case fail.
  const platform::DataFolder held(home / "held");
  // The paths are prepared while the table is built. A folder below an ordinary file can't be
  // created, so that data folder is unwritable even for an administrator.
  const std::string cases[][3] = {
      {"--fly", "away", "--fly"},
      {"--size", "540", "WIDTHxHEIGHT"},
      {"--size", "0x960", "WIDTHxHEIGHT"},
      {"--content-dir", home / "empty", "content is not in"},
      {"--data-dir", home.Write("file", "") / "folder", "cannot be written"},
      {"--data-dir", home / "held", "already running"},
      {"--settings", home / "absent.json", "absent.json"},
      {"--settings", home.Write("cut.json", "{\"timeServerUrl\":\n"), "cut.json"},
      {"--settings", home.Write("null.json", "null"), "expected an object"},
      {"--settings", home.Write("typed.json", R"({"timeServerUrl": 5})"), "timeServerUrl"},
  };
  for (const std::string& program : {kGame, kPlaytest})
    for (const auto& [option, value, reason] : cases) ExpectRefusal({program, option, value}, reason);
  // Clears the variables through which a display could be found, as well as SDL_VIDEODRIVER, which
  // could select a driver that needs none. Without this the result would depend on where the tests
  // run.
  ExpectRefusal({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR", "-u",
                 "SDL_VIDEODRIVER", kGame},
                "no display");
}

TEST_F(Programs, HelpAndVersionTouchNothing) {
  for (const auto& [option, expected] :
       {std::pair{"--help", "--data-dir"}, {"--version", "trinket-trail 1."}}) {
    ChildProcess game({kGame, option});
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Output(), HasSubstr(expected));
  }
  ChildProcess playtest({kPlaytest}, "wait 0.1\n");
  EXPECT_EQ(playtest.Wait(), 0) << playtest.Errors();
  EXPECT_EQ(playtest.Output(), "{}\n");
  // Covers all three runs above: none of them may have left a file in the data home.
  EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
}

TEST_F(Programs, TheGameStartsOnADamagedSaveAndQuitsCleanlyOnASignal) {
  const support::VirtualDisplay display;
  for (const int signal : {SIGTERM, SIGINT}) {
    // Replaces the database left by the round before, so each start finds a damaged one.
    home.Write("trinket-trail/preferences.db", "not a database");
    ChildProcess game({kGame});
    // Also stops when the game ends early, so that a crash is noticed without waiting for the time
    // limit.
    ASSERT_TRUE(support::PumpUntil(
        [] {}, [&] { return game.HasEnded() || game.Errors().find("damaged") != std::string::npos; }));
    // The first game still runs and holds the default data folder, so a second one must give up.
    ExpectRefusal({kGame}, "already running");
    game.Signal(signal);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
  }
  // The second round must count on to 2 rather than reuse the name from the first.
  EXPECT_EQ(home.Read("trinket-trail/preferences.db.damaged-2"), "not a database");
}

TEST_F(Programs, TheGameSaysWhatFailedAndStopsWhenItsContentIsDamagedOnTheWay) {
  const support::VirtualDisplay display;
  // The built content, but for a scene that cannot be read once the title is up.
  const std::filesystem::path content = home / "content";
  std::filesystem::create_directory(content);
  for (const auto& entry : std::filesystem::directory_iterator(kBuiltContentDir))
    if (entry.path().filename() != "scenes")
      std::filesystem::create_symlink(entry.path(), content / entry.path().filename());
  // Copied instead of linked, because writing Lobby.json through a link would damage the built
  // content that other tests use.
  std::filesystem::copy(std::filesystem::path(kBuiltContentDir) / "scenes", content / "scenes");
  home.Write("content/scenes/Lobby.json", "{");

  ChildProcess game({kGame, "--content-dir", content});
  // Nothing is clicked: the game has to reach the lobby, fail and exit on its own.
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(game.Errors(), HasSubstr("trinket-trail: Could not load the lobby: scenes/Lobby.json"));
}

}  // namespace
