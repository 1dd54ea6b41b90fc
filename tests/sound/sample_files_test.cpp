// Sample files, samples packs, WAV and the step log.

#include "sound/sample_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sound/sample_step_text.h"
#include "sound_fixture.h"
#include "support/test_support.h"

namespace quob::test {
namespace {

// Checks the byte layout of sample files, samples packs, WAV files and step logs by comparing
// sizes, offsets and contents. FillProgram() gives programs recognizable values, so a load into
// another program or a fresh state shows whether the right bytes came back and the rest stayed.
// Int32() builds expected numbers and also patches fields to make damaged files. The rendering
// tests leave running the program to the functions they call.
class SampleFilesTest : public SoundTest {
 protected:
  TempFolder folder_;

  // Program `index` with `count` steps of distinct values, and one stale step beyond the count.
  void FillProgram(int index, int count) {
    // The values tell where they belong: program 3, step 0, first parameter gives 3000 + 0 + 0 - 3
    // = 2997. Program 0 starts at -3, so negative numbers are stored too.
    SampleProgram& prog = store().programs[size_t(index)];
    prog.stepCount = count;
    for (int k = 0; k <= count && k < kSampleStepCapacity; ++k) {
      SampleStep& s = prog.steps[size_t(k)];
      s.op = (index + k) % 40;
      for (int j = 0; j < 7; ++j) s.p[size_t(j)] = index * 1000 + k * 10 + j - 3;
    }
  }
};

// Lowest byte first, whatever the machine's own order. The unsigned cast keeps sign bits out of
// the shift: -2 becomes FE FF FF FF.
std::string Int32(int32_t v) {
  std::string s(4, '\0');
  for (int k = 0; k < 4; ++k) s[size_t(k)] = char((uint32_t(v) >> (8 * k)) & 0xFF);
  return s;
}

TEST_F(SampleFilesTest, SampleFileRoundTripTouchesOnlyTheCurrentProgram) {
  FillProgram(3, 5);
  store().currentSample = 3;
  store().currentStep = 4;
  const auto path = folder_ / "a.psm";
  ASSERT_TRUE(SaveSampleFile(state(), path).ok);
  const std::string bytes = ReadFileBytes(path);
  // 256 steps of 44 bytes make 11264, whether used or not; the current step and the step count
  // follow with four bytes each.
  ASSERT_EQ(bytes.size(), 11272u);
  EXPECT_EQ(bytes.substr(11264), Int32(4) + Int32(5));
  EXPECT_EQ(bytes.substr(4, 4), Int32(3 * 1000 - 3));  // step 0's p1 after its operation

  const SampleProgram saved = store().programs[3];
  FillProgram(6, 2);
  const SampleProgram other = store().programs[6];
  store().currentSample = 7;
  store().currentStep = 0;
  ASSERT_TRUE(LoadSampleFile(state(), path).ok);
  EXPECT_EQ(store().currentStep, 4);
  EXPECT_EQ(store().programs[7].stepCount, 5);
  EXPECT_EQ(std::memcmp(store().programs[7].steps.data(), saved.steps.data(), sizeof saved.steps),
            0);  // the stale step beyond the count comes along
  EXPECT_EQ(std::memcmp(&store().programs[6], &other, sizeof other), 0);
}

TEST_F(SampleFilesTest, SamplePackRoundTrip) {
  for (int k = 0; k < 256; ++k) FillProgram(k, k % 7);
  store().currentStep = 2;
  const auto path = folder_ / "all.psp";
  ASSERT_TRUE(SaveSamplePack(state(), path).ok);
  const std::string bytes = ReadFileBytes(path);
  // 256 programs of 11264 bytes make 2883584. Then come the current step, 255 step counts from
  // 2883588 on, and four more bytes.
  ASSERT_EQ(bytes.size(), 2884612u);
  EXPECT_EQ(bytes.substr(2883584, 4), Int32(2));
  EXPECT_EQ(bytes.substr(2883588 + 4 * 254, 4), Int32(254 % 7));

  auto fresh = CreateProjectState();
  fresh->samples.programs[255].stepCount = 9;  // not stored in a pack: stays
  ASSERT_TRUE(LoadSamplePack(*fresh, path).ok);
  for (int k = 0; k < 256; ++k) {
    const SampleProgram& a = store().programs[size_t(k)];
    const SampleProgram& b = fresh->samples.programs[size_t(k)];
    ASSERT_EQ(std::memcmp(a.steps.data(), b.steps.data(), sizeof a.steps), 0) << k;
    if (k < 255) {
      EXPECT_EQ(b.stepCount, a.stepCount) << k;
    }
  }
  // The saved store holds 255 % 7 = 3 here, so a 9 that stays shows that this count was not taken
  // from the pack.
  EXPECT_EQ(fresh->samples.programs[255].stepCount, 9);
  EXPECT_EQ(fresh->samples.currentStep, 2);
  // A pack that ends with the step counts is read as well.
  WriteFileBytes(path, bytes.substr(0, 2884608));
  // 2884608 is 2883588 + 4 * 255, so the cut drops just the last four bytes.
  EXPECT_TRUE(LoadSamplePack(*fresh, path).ok);
}

TEST_F(SampleFilesTest, DamagedFilesAreRefusedAndChangeNothing) {
  FillProgram(0, 3);
  store().currentStep = 1;
  const std::string good(SampleFileBytes(store()));
  std::string badCount = good;
  // The count at 11268 may not exceed the 256 steps that a program can hold.
  badCount.replace(11268, 4, Int32(257));
  std::string badStep = good;
  badStep.replace(11264, 4, Int32(-2));
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {{"short", good.substr(0, 11000)},
                        {"long", good + "x"},
                        {"empty", ""},
                        {"step count", badCount},
                        {"current step", badStep}};
  // The store now differs from `good` in the step count, 2 against 3, and in the current step, 0
  // against 1. A load that took over either one before refusing the file would show.
  FillProgram(0, 2);
  store().currentStep = 0;
  const SampleProgram before = store().programs[0];
  for (const Case& c : cases) {
    const auto path = folder_ / "bad.psm";
    WriteFileBytes(path, c.bytes);
    const FileResult r = LoadSampleFile(state(), path);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
    EXPECT_EQ(std::memcmp(&store().programs[0], &before, sizeof before), 0) << c.what;
    EXPECT_EQ(store().currentStep, 0) << c.what;
  }
  EXPECT_FALSE(LoadSampleFile(state(), folder_ / "missing.psm").ok);

  std::string pack = SamplePackBytes(store());
  pack.replace(2883588 + 4 * 100, 4, Int32(-1));
  WriteFileBytes(folder_ / "bad.psp", pack);
  const FileResult r = LoadSamplePack(state(), folder_ / "bad.psp");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("program 100"), std::string::npos) << r.error;
  WriteFileBytes(folder_ / "short.psp", pack.substr(0, 1000));
  EXPECT_FALSE(LoadSamplePack(state(), folder_ / "short.psp").ok);
  EXPECT_EQ(std::memcmp(&store().programs[0], &before, sizeof before), 0);
}

TEST_F(SampleFilesTest, WaveHeaderAndSamples) {
  const int16_t samples[3] = {1, -2, 0x1234};
  const std::string wav = WaveFileBytes(samples, 3);
  // The RIFF size leaves out its own first eight bytes: 46 + 6 - 8 = 44. The format chunk says
  // PCM, one channel, 44100 samples and 88200 bytes a second, two bytes per sample, 16 bits, no
  // extension. Explicit lengths keep the zero bytes, which would otherwise end the literals.
  const std::string expected = std::string("RIFF") + Int32(2 * 3 + 38) + "WAVEfmt " + Int32(18) +
                               std::string("\x01\x00\x01\x00", 4) + Int32(44100) + Int32(88200) +
                               std::string("\x02\x00\x10\x00\x00\x00", 6) + "data" + Int32(6) +
                               std::string("\x01\x00\xFE\xFF\x34\x12", 6);
  EXPECT_EQ(wav, expected);
  EXPECT_EQ(wav.size(), 46u + 6u);
}

TEST_F(SampleFilesTest, EmptyProgramRendersSilenceOfItsLength) {
  program().length = 500;
  const auto path = folder_ / "0.wav";
  ASSERT_TRUE(RenderSampleWave(state(), path).ok);
  const std::string wav = ReadFileBytes(path);
  ASSERT_EQ(wav.size(), 46u + 1000u);
  EXPECT_EQ(wav.substr(46), std::string(1000, '\0'));
}

TEST_F(SampleFilesTest, RenderWritesTheLastStage) {
  program().length = 200;
  AddStep(kOpSquare, {440, 255, 0});
  AddStep(kOpInvert);
  const auto path = folder_ / "1.wav";
  ASSERT_TRUE(RenderSampleWave(state(), path).ok);
  const std::string wav = ReadFileBytes(path);
  // Read only after the render, which runs the program; no Run() comes before it.
  const auto last = Stage(1);
  EXPECT_EQ(wav.substr(46), std::string(reinterpret_cast<const char*>(last.data()), 400));
  EXPECT_EQ(last[0], -32639);
}

TEST_F(SampleFilesTest, StepLogLines) {
  AddDefaultStep(kOpSinus);
  AddStep(kOpReverse);
  AddDefaultStep(kOpMixer);
  // The operations table has 40 rows, so 77 has no name and its number is printed instead.
  AddStep(77);
  // A step without parameters is closed as well, so that every line reads as a call.
  EXPECT_EQ(SampleStepLog(program()),
            "Sinus(440,255,0);\nReverse();\nMixer(1,1,128,128,0,0,0);\n?77();\n");
  EXPECT_EQ(SampleStepText(program().steps[0], 0), "00:Sinus(440,255,0)");
  // Step numbers of three digits still leave the name at the start of the log line.
  EXPECT_EQ(SampleStepText(program().steps[1], 120), "120:Reverse()");
  program().stepCount = 130;
  program().steps[120] = program().steps[1];
  const std::string log = SampleStepLog(program());
  EXPECT_NE(log.find("\nReverse();\n"), log.rfind("Reverse"));
  // Cutting three characters, as fits "00:", from "120:Reverse()" would leave ":Reverse()" at the
  // start of a line.
  EXPECT_EQ(log.find("\n:"), std::string::npos);
  const auto path = folder_ / "x.slog";
  ASSERT_TRUE(SaveSampleStepLog(state(), path).ok);
  EXPECT_EQ(ReadFileBytes(path), log);
}

TEST_F(SampleFilesTest, PreviewGoesToTheProgramFolder) {
  StateFixture fixture;
  std::filesystem::path written;
  fixture.state().samples.programs[0].length = 100;
  ASSERT_TRUE(RenderSamplePreview(fixture.state(), &written).ok);
  EXPECT_EQ(written, fixture.folder() / "template.wav");
  EXPECT_EQ(ReadFileBytes(written).size(), 46u + 200u);
  // Playing twice overwrites the file.
  fixture.state().samples.programs[0].length = 50;
  ASSERT_TRUE(RenderSamplePreview(fixture.state(), &written).ok);
  // 100 bytes of samples and not 200: the shorter wave leaves nothing of the longer one behind.
  EXPECT_EQ(ReadFileBytes(written).size(), 46u + 100u);
}

}  // namespace
}  // namespace quob::test
