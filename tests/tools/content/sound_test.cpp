/*
 * Tests the way from a text score or a phrase through Perform to samples and Ogg bytes, and then
 * the clips in the built content. The Score and Speech tests make their input in memory; Decode
 * turns encoded bytes back into samples where the codec matters. The ShippedSounds tests look
 * clips up by address in catalog.json under kBuiltContentDir, so the content has to be built
 * before they run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "build_paths.h"
#include "content/base/files.h"
#include "content/base/json.h"
#include "content/sound/ogg.h"
#include "content/sound/score_reader.h"
#include "content/sound/speech.h"

namespace content::sound {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The stream from fmemopen reads straight out of bytes, so the string has to stay alive until
// ov_clear, which also closes the stream.
Audio Decode(std::string bytes) {
  OggVorbis_File file;
  if (ov_open(fmemopen(bytes.data(), bytes.size(), "rb"), &file, nullptr, 0) != 0)
    throw std::runtime_error("not Ogg Vorbis");
  Audio audio{std::vector<Samples>(ov_info(&file, -1)->channels)};
  float** decoded = nullptr;
  // Both zero, the end of the stream, and a negative error code end the loop.
  while (const long frames = std::max(0L, ov_read_float(&file, &decoded, 4096, nullptr)))
    for (size_t i = 0; i < audio.channels.size(); ++i)
      audio.channels[i].insert(audio.channels[i].end(), decoded[i], decoded[i] + frames);
  ov_clear(&file);
  return audio;
}

std::vector<int> KeysOf(const Part& part) {
  std::vector<int> keys;
  for (const Note& note : part.notes) keys.push_back(note.key);
  return keys;
}

/// How far the first sample lands from where the last two were heading.
float SeamJump(const Samples& samples) {
  // The last two samples point to 2 * last - previous: after 0.1 and 0.2 a first sample of 0.3
  // gives no jump. At least two samples are needed.
  return std::abs(samples.front() - 2 * samples.back() + samples[samples.size() - 2]);
}

/// The catalog's entries for clips, by address.
std::map<std::string, Json> ShippedClips() {
  const Json catalog = Json::parse(ReadFile(std::filesystem::path(kBuiltContentDir) / "catalog.json"));
  std::map<std::string, Json> clips;
  for (const Json& entry : catalog.at("entries"))
    if (entry.at("type") == "AudioClip") clips[entry.at("address")] = entry;
  return clips;
}

Audio Listen(const Json& entry) {
  return Decode(ReadFile(std::filesystem::path(kBuiltContentDir) / entry.at("file").get<std::string>()));
}

TEST(Score, NotesFollowTheTempoAndPatternsTheChords) {
  const Score score = ReadScore(R"(
    # Two bars.
    loop
    tempo 120
    chords Am F,G7
    part flute 1
    notes C4 - F#5+Bb3:2 | A4:4 |
    part harp 1
    pattern 2 G3 1 3+14)");
  // Two bars of four beats at half a second a beat make 4 seconds.
  EXPECT_EQ(score.loopSeconds, 4);
  EXPECT_THAT(KeysOf(score.parts[0]), ElementsAre(60, 78, 58, 69));
  EXPECT_DOUBLE_EQ(score.parts[0].notes[1].start, 1);
  EXPECT_DOUBLE_EQ(score.parts[0].notes[3].length, 2);
  // The number after "pattern" counts bars, and the two-beat figure repeats to fill them, so Am
  // sounds twice and F and G7 once. Roots lie at or above G3 (55): A is 57, F is 65 and G is 55.
  // Degree 14 is the seventh an octave up in G7 (55 + 10 + 12 = 77); the triads have no seventh
  // and give the root two octaves up (57 + 24 = 81).
  EXPECT_THAT(KeysOf(score.parts[1]), ElementsAre(57, 60, 81, 57, 60, 81, 65, 69, 89, 55, 59, 77));
}

TEST(Score, MistakesAreNamed) {
  const std::map<std::string, std::string> mistakes{
      {"tempo 90\ntempi 90", "line 2: unknown keyword \"tempi\""},
      {"tempo 0", "not between"},
      {"tempo fast", "not a number"},
      {"part kazoo 1", "unknown instrument"},
      {"part harp", "a value is missing"},
      {"notes C4", "need a part"},
      {"part harp 1\nnotes H4", "names no note"},
      {"part harp 1\nnotes C4:4 | C4:3 |", "inside bar 2"},
      {"chords Cx", "unknown chord"},
      {"chords C\npart harp 1\npattern 2 C3 1", "outlasts the chords"},
      {"chords C\npart harp 1\npattern 1 C3 1:3", "does not fill"},
      {"chords C\npart harp 1\npattern 1 C3 2", "degree 2"},
      {"loop\nchords C\npart harp 1\nnotes C4:5", "longer than the loop"},
      {"call 0 1 mouth ax", "only the letters"},
      {"reverb 0.2", "nothing to play"}};
  for (const auto& [text, message] : mistakes)
    EXPECT_THAT([&] { ReadScore(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << text;
}

TEST(Score, NotesAndCallsAreInTune) {
  for (const char* text : {"part flute 1\nnotes A4:2", "call 0 2 pitch 440"}) {
    const Samples samples = Perform(ReadScore(text)).channels[0];
    int cycles = 0;
    // A cycle crosses zero upwards once, so the crossings within one second are the pitch in
    // hertz. Starting half a second in keeps the onset out of the count.
    for (size_t i = FramesIn(0.5); i < FramesIn(1.5); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 440, 1) << text;
  }
}

TEST(Score, ALoudnessOutOfReachDoesNotClip) {
  // A target of 0 for a short struck note asks for more gain than full scale allows, so the peak
  // limit has to win over the requested loudness.
  EXPECT_LT(Peak(Perform(ReadScore("loudness 0\npart marimba 1\nnotes C5"))), 0.9f);
}

TEST(Score, ALoopKeepsItsLengthAndRingsOnIntoItsStart) {
  // The note starts a tenth of a second before the end of the 4-second loop, so most of its
  // ringing has to be carried round to the first samples.
  const Audio audio = Decode(EncodeOgg(Perform(ReadScore("loop\nchords C\npart harp 1\nnotes -:3.9 C4:.1"))));
  ASSERT_EQ(audio.Frames(), FramesIn(4));
  const Samples& samples = audio.channels[0];
  EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 500), Peak(audio) / 2);
}

TEST(Score, TheSameTextGivesTheSameBytes) {
  // Reverb, rasp and the Ogg stream serial are places where randomness could slip in and change
  // the bytes from one build to the next.
  const auto build = [] { return EncodeOgg(Perform(ReadScore("reverb 0.3\ncall 0 0.3 mouth ao rasp 0.5"))); };
  EXPECT_EQ(build(), build());
}

TEST(Speech, QuestionsRiseStatementsFallAndAnyTextSounds) {
  // The last call holds the end of the phrase, where the rise or fall is expected.
  const std::vector<double> asked = Speak("Is it here?", {}, {}).calls.back().pitch;
  const std::vector<double> told = Speak("It is here.", {}, {}).calls.back().pitch;
  EXPECT_GT(asked.back(), asked.front());
  EXPECT_LT(told.back(), told.front());
  // Text with nothing to pronounce must still give something audible and not a silent or empty
  // clip.
  for (const char* text : {"", "...", "“Shh”"}) EXPECT_GT(Peak(Perform(Speak(text, {}, {}))), 0.05f) << text;
}

TEST(ShippedSounds, MusicIsLongEvenAndLoopsWithoutAClick) {
  const auto clips = ShippedClips();
  for (const char* address :
       {"bg_lobby", "bg_music_Spring", "bg_music_Summer", "bg_music_Autumn", "bg_music_Winter"}) {
    SCOPED_TRACE(address);
    const Audio audio = Listen(clips.at(address));
    EXPECT_GE(audio.Frames(), FramesIn(30));
    EXPECT_LT(Peak(audio), 0.8f);
    EXPECT_NEAR(Loudness(audio), -22, 0.5);
    // The first sample follows the last when the clip repeats, so a large jump there would be
    // heard as a click.
    for (const Samples& channel : audio.channels) EXPECT_LT(SeamJump(channel), 0.005f);
  }
}

TEST(ShippedSounds, EffectsAndVoicesAreShortAudibleAndBeginAndEndInSilence) {
  for (const auto& [address, entry] : ShippedClips()) {
    // Music loops and need not begin or end in silence, so it is left to the test above.
    if (address.starts_with("bg_")) continue;
    SCOPED_TRACE(address);
    const Audio audio = Listen(entry);
    EXPECT_LT(audio.Frames(), FramesIn(4));
    EXPECT_LT(Peak(audio), 0.8f);
    EXPECT_NEAR(Loudness(audio), -22.5, 4);
    EXPECT_LT(std::abs(audio.channels[0].front()) + std::abs(audio.channels[0].back()), 0.01f);
  }
}

TEST(ShippedSounds, AreCataloguedAsTheGameAsksForThem) {
  const auto clips = ShippedClips();
  EXPECT_EQ(clips.at("Phrases/start_1_1.ogg").at("name"), "start_1_1");
  EXPECT_EQ(clips.at("Tasks/task_12.ogg").at("name"), "task_12");
  for (auto [address, group] :
       {std::pair{"tap", "Common"}, {"right_tap", "Game"}, {"eventwin", "Game"}, {"bg_lobby", "Lobby"}})
    EXPECT_THAT(clips.at(address).at("labels"), testing::UnorderedElementsAre("Sounds", group)) << address;
}

}  // namespace
}  // namespace content::sound
