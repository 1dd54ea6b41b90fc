// The example sample programs of data/examples/samples/.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "sound/sample_executor.h"
#include "sound/sample_files.h"
#include "sound_fixture.h"
#include "support/test_support.h"

namespace quob::test {
namespace {

const std::filesystem::path kExamples =
    std::filesystem::path(QUOB_SOURCE_DATA_DIR) / "examples" / "samples";
constexpr const char* kFiles[] = {"kick.psm", "snare.psm", "pad.psm", "bass.psm", "examples.psp"};

TEST(ExampleSamples, GeneratorWritesTheCommittedBytes) {
  TempFolder tmp;
  const CommandResult r = RunCommand({QUOB_EXAMPLE_SAMPLES_TOOL_PATH, tmp.path().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const char* f : kFiles) {
    EXPECT_EQ(ReadFileBytes(tmp / f), ReadFileBytes(kExamples / f))
        << "data/examples/samples/" << f
        << " is out of date: cmake --build build --target example-samples";
  }
}

// Each example is a finished sound: the length its program sets, up to full scale, and quiet at
// the end (the drums and the bass decay, the pad fades out). The samples pack holds the same
// programs as the files.
TEST(ExampleSamples, EachRendersToASoundThatEndsQuietly) {
  struct Case {
    const char* file;
    int length;
  };
  const Case cases[] = {
      {"kick.psm", 17640}, {"snare.psm", 13230}, {"pad.psm", 88200}, {"bass.psm", 22050}};
  int program = 0;
  for (const Case& c : cases) {
    for (const bool fromPack : {false, true}) {
      StateFixture f;
      ProjectState& s = f.state();
      s.samples.currentSample = program;
      const FileResult loaded = fromPack ? LoadSamplePack(s, kExamples / "examples.psp")
                                         : LoadSampleFile(s, kExamples / c.file);
      ASSERT_TRUE(loaded.ok) << c.file << ": " << loaded.error;
      // The last step selected, as the window does after a load (a samples pack stores one
      // CurrentStep for all its programs).
      const SampleProgram& prog = s.samples.programs[size_t(program)];
      s.samples.currentStep = prog.stepCount - 1;
      ASSERT_TRUE(ExecuteSampleProgram(s).ok()) << c.file;
      ASSERT_EQ(prog.length, c.length) << c.file;
      const int16_t* samples = LastSampleStage(s);
      ASSERT_NE(samples, nullptr);
      int peak = 0, tail = 0;
      for (int i = 0; i < prog.length; ++i) {
        const int a = std::abs(int(samples[i]));
        peak = std::max(peak, a);
        if (i >= prog.length * 95 / 100) tail = std::max(tail, a);
      }
      EXPECT_GT(peak, 32000) << c.file;
      EXPECT_LT(tail, 32768 / 10) << c.file;
    }
    ++program;
  }
}

}  // namespace
}  // namespace quob::test
