/*
 * Drives the playtest commands against a driver running the sample scene. Run feeds in a script
 * and parses one JSON answer per output line, so a test can match answers to commands by index.
 * The driver belongs to the fixture, so taps, logged errors and clock callbacks made outside Run
 * still show in the answers.
 */
#include "playtest/commands.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/driver.h"
#include "runtime/log.h"
#include "support/platform/loopback_server.h"
#include "support/platform/sample_scene.h"
#include "support/temp_folder.h"

namespace playtest {
namespace {

using namespace engine;
using nlohmann::json;

class Playtest : public testing::Test {
 protected:
  std::vector<json> Run(const std::string& script) {
    std::istringstream commands(script);
    std::stringstream output;
    RunCommands(driver, commands, output);
    std::vector<json> answers;
    for (std::string line; std::getline(output, line);) answers.push_back(json::parse(line));
    return answers;
  }

  support::TempFolder folder;
  Driver driver{{.start = support::StartSampleScene}};
};

TEST_F(Playtest, FindsWhereATapReachesAndWhatIsWritten) {
  const auto answers = Run("find Pressable\nfind SpriteRenderer\ntexts\n");
  // Covered has no point that a tap would reach, hence null. Count answers with the centre of its
  // rect: 100 + 480 / 2 = 340 and 1640 + 160 / 2 = 1720.
  EXPECT_EQ(answers.at(0), json::parse(R"({"nodes": [
    {"name": "Covered", "id": "", "rect": [440, 130, 200, 140], "tap": null},
    {"name": "Count", "id": "", "rect": [100, 1640, 480, 160], "tap": [340, 1720]}]})"));
  EXPECT_EQ(answers.at(1)["nodes"].size(), 600u);
  ASSERT_EQ(answers.at(2)["texts"].size(), 2u);
  EXPECT_EQ(answers[2]["texts"][0]["text"], "Taps: 0");
  EXPECT_EQ(answers[2]["texts"][1]["text"], "Count");
}

TEST_F(Playtest, APartlyCoveredButtonIsTappedWhereItShows) {
  Node& scene = driver.GetEngine().Scenes().Root();
  EXPECT_THROW(driver.Tap(*scene.Find("Covered")), std::runtime_error);
  // Now in front of Count and 1.5 to its right, Panel leaves part of the button showing, and Tap
  // has to find a point there.
  scene.Find("Panel")->SetAsLastSibling();
  scene.Find("Panel")->SetPosition(scene.Find("Count")->Position() + Vec2(1.5f, 0));
  driver.Tap(*scene.Find("Count"));
  EXPECT_EQ(driver.Preferences().GetInt("Taps"), 1);
}

TEST_F(Playtest, PlaysAScriptAndKeepsTheDataFolderOverARestart) {
  runtime::LogError("counted");
  // Two taps count: the plain one, and the press and release of pointer 1. The last press moves to
  // 0, 0 before its release, so it makes no sound and the restarted game shows "Taps: 2".
  const auto answers =
      Run("tap 340 1720\npress 340 1720 1\nrelease 1\npress 340 1720\nmove 0 0\nrelease\n"
          "state\nstate\nshot " +
          (folder / "a picture.png").string() + "\nquit\nstate\n");
  // The answer to quit is the tenth; the state after it is not run.
  ASSERT_EQ(answers.size(), 10u);
  EXPECT_EQ(answers[0], json::object());
  EXPECT_EQ(answers[6]["sounds"], json({"tap", "tap"}));
  // A state answer hands over the sounds since the one before, so the second list is empty, while
  // the error count stays at 1.
  EXPECT_EQ(answers[7]["sounds"], json::array());
  EXPECT_EQ(answers[7]["errors"], 1);
  EXPECT_THAT(folder.Read("a picture.png"), testing::StartsWith("\x89PNG"));

  driver.Restart();
  EXPECT_EQ(driver.Texts().at(0).text, "Taps: 2");
}

TEST_F(Playtest, ABadCommandIsAnsweredAndTakesNoFrame) {
  int frames = 0;
  const auto counting = driver.GetEngine().Clock().EveryFrame([&] { ++frames; });
  const std::vector<std::string> bad = {
      "",         "dance",    "\xff\xfe", "tap 1",        "tap 1 2 3",
      "tap x 2",  "wait -1",  "wait nan", "wait 1e99",    "focus 2",
      "back now", "quit now", "find",     "press 1 2 -1", "shot /nowhere/a.png"};
  const auto answers = Run(fmt::format("{}\n wait\t0.5 \r\n", fmt::join(bad, "\n")));
  ASSERT_EQ(answers.size(), bad.size() + 1);
  for (size_t i = 0; i < bad.size(); ++i) EXPECT_TRUE(answers[i].contains("error")) << bad[i];
  // The oddly spaced wait of 0.5 is accepted and takes 30 frames, which leaves none for the
  // rejected commands, not even for the waits among them.
  EXPECT_EQ(frames, 30);
}

TEST_F(Playtest, AGameThatFailsEndsTheRun) {
  const auto failing = driver.GetEngine().Clock().After(1, [&] { driver.GetEngine().Fail("no way on"); });
  // The failure comes halfway through the wait. Unlike a bad command it leaves Run as an exception
  // and does not become an answer.
  EXPECT_THAT([&] { Run("wait 2\nstate\n"); }, testing::ThrowsMessage<std::runtime_error>("no way on"));
}

TEST_F(Playtest, TheVirtualClockDoesNotOutrunAServer) {
  support::LoopbackServer server;
  server.Serve("/time", "noon");
  std::string body;
  const auto request = driver.Get<IHttpClient>().Get(
      {server.Url("/time")}, [&](const HttpResponse& response) { body = response.body; });
  // The limit is 5 seconds of the driver's clock, which could run out in far less real time than
  // the server needs if frames did not hold back for the pending request.
  EXPECT_TRUE(driver.WaitUntil([&] { return body == "noon"; }, 5));
}

}  // namespace
}  // namespace playtest
