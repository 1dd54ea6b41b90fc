// quobrastine-cli sample render | log, and what sox makes of the WAV it writes.

#include <gtest/gtest.h>

#include <string>

#include "sound/sample_files.h"
#include "sound_fixture.h"
#include "support/test_support.h"

namespace quob::test {
namespace {

// Runs quobrastine-cli on sample files that the fixture saves, and checks its exit code, its
// output and the WAV it writes. The fixture's own state serves twice: first as the source of the
// saved file, then, after Run(), as the reference that the rendered bytes must equal. soxi reads
// the header on its own, so the WAV has to suit another reader too.
class SampleCliTest : public SoundTest {
 protected:
  TempFolder folder_;

  std::string WriteSample(const char* name) {
    AddStep(kOpSetSize, {5});
    AddDefaultStep(kOpSinus);
    AddStep(kOpMamLpFilter, {100, 100});
    store().currentStep = 0;  // as saved with the first step selected
    const auto path = folder_ / name;
    EXPECT_TRUE(SaveSampleFile(state(), path).ok);
    return path.string();
  }
};

// soxi ends its answer with a newline, which would spoil the exact comparisons. The empty check
// comes first because back() on an empty string is undefined.
std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

TEST_F(SampleCliTest, RenderWritesAWaveThatSoxReads) {
  const std::string in = WriteSample("a.psm");
  const std::string out = (folder_ / "a.wav").string();
  const CommandResult r = RunCommand({CliPath(), "sample", "render", in, out});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string wav = ReadFileBytes(out);
  // SetSize(5) means five tenths of a second, 5 * 4410 = 22050 samples of two bytes, behind a
  // 46-byte header.
  ASSERT_EQ(wav.size(), 46u + 2u * 22050u);

  // The same as loading the file in the editor and saving the wave.
  Run();
  // Stage 2 belongs to the third and last step. The file was saved with step 0 current, so
  // rendering must not stop at the current step.
  const auto last = Stage(2);
  EXPECT_EQ(wav.substr(46), std::string(reinterpret_cast<const char*>(last.data()), 44100));

  const CommandResult info = RunCommand({"/usr/bin/soxi", out});
  ASSERT_EQ(info.exitCode, 0) << info.err;
  EXPECT_EQ(Trim(RunCommand({"/usr/bin/soxi", "-c", out}).out), "1");
  EXPECT_EQ(Trim(RunCommand({"/usr/bin/soxi", "-b", out}).out), "16");
  EXPECT_EQ(Trim(RunCommand({"/usr/bin/soxi", "-r", out}).out), "44100");
  EXPECT_EQ(Trim(RunCommand({"/usr/bin/soxi", "-s", out}).out), "22050");
}

TEST_F(SampleCliTest, RenderOneProgramOfAPack) {
  store().currentSample = 12;
  AddDefaultStep(kOpSquare);
  const auto pack = folder_ / "p.psp";
  ASSERT_TRUE(SaveSamplePack(state(), pack).ok);
  const std::string out = (folder_ / "12.wav").string();
  const CommandResult r =
      RunCommand({CliPath(), "sample", "render", pack.string(), out, "--program", "12"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string wav = ReadFileBytes(out);
  ASSERT_EQ(wav.size(), 46u + 88200u);
  EXPECT_EQ(wav.substr(46, 2), std::string("\x7f\x7f", 2));  // 32639
}

TEST_F(SampleCliTest, LogPrintsTheSteps) {
  const std::string in = WriteSample("b.psm");
  const CommandResult r = RunCommand({CliPath(), "sample", "log", in});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "SetSize(5);\nSinus(440,255,0);\nmam_LP_Filter(100,100);\n");

  store().currentSample = 4;
  const auto pack = folder_ / "b.psp";
  ASSERT_TRUE(SaveSamplePack(state(), pack).ok);
  const CommandResult all = RunCommand({CliPath(), "sample", "log", pack.string()});
  // Only program 0 has steps, so it alone is printed, although sample 4 was current when the pack
  // was saved.
  EXPECT_EQ(all.out, "program 0:\nSetSize(5);\nSinus(440,255,0);\nmam_LP_Filter(100,100);\n");
}

TEST_F(SampleCliTest, ErrorsAndUsage) {
  const std::string in = WriteSample("c.psm");
  const auto bad = folder_ / "bad.psm";
  WriteFileBytes(bad, "short");
  struct Case {
    std::vector<std::string> args;
    int exitCode;
  };
  // Exit code 2 stands for a wrong command line, 1 for a file that cannot be read. p.psp does not
  // exist in this folder, yet rendering it without --program gives 2, so the arguments are judged
  // first. 300 is past the last program, 255.
  const Case cases[] = {
      {{"sample"}, 2},
      {{"sample", "render", in}, 2},
      {{"sample", "render", in, (folder_ / "x.mp3").string()}, 2},
      {{"sample", "render", (folder_ / "p.psp").string(), (folder_ / "x.wav").string()}, 2},
      {{"sample", "log", in, "--program", "300"}, 2},
      {{"sample", "log", bad.string()}, 1},
      {{"sample", "log", (folder_ / "missing.psm").string()}, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {CliPath()};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const CommandResult r = RunCommand(argv);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args.back() << ": " << r.err;
    EXPECT_FALSE(r.err.empty());
  }
}

}  // namespace
}  // namespace quob::test
