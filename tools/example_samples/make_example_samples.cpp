// Writes the example sample programs: a kick drum, a snare, a pad and a bass, each as a sample
// file (.psm), and a samples pack (.psp) holding them as programs 0 to 3.
//
// usage: quob-make-example-samples OUTDIR

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "app/project_state.h"
#include "sound/sample_files.h"
#include "sound/sound_operation_table.h"

namespace {

using namespace quob;

struct Step {
  SoundOp op;
  std::initializer_list<int32_t> p;
};

struct Example {
  const char* file;
  std::initializer_list<Step> steps;
};

// Gains of "Env": 64 is unity. A ramp over the whole sample from `from` to `to`.
constexpr int32_t kUnity = 64;

const Example kExamples[] = {
    // A kick drum: the falling sines of BaseDrum, cut to 0.4 s, its body warmed by a resonant
    // low-pass and faded out twice over (a quadratic decay).
    {"kick.psm",
     {
         {kOpSetSize, {4}},
         {kOpBaseDrum, {}},
         {kOpMamLpFilter, {120, 60}},
         {kOpEnv, {0, kUnity, 100, 0}},
         {kOpEnv, {0, kUnity, 100, 0}},
         {kOpMamNormalise, {}},
     }},
    // A snare: bright noise above 1.2 kHz over a short 180 Hz tone, decaying fast.
    {"snare.psm",
     {
         {kOpSetSize, {3}},
         {kOpNoise, {1760, 255}},
         {kOpMamHpFilter, {12, 0}},
         {kOpSinus, {180, 200, 0}},
         {kOpMixer, {2, 3, 220, 150, 0, 0, 0}},
         {kOpEnv, {0, kUnity, 100, 0}},
         {kOpEnv, {0, kUnity, 100, 0}},
         {kOpEnv, {0, kUnity, 100, 0}},
         {kOpMamNormalise, {}},
     }},
    // A pad: six soft saws on A (110 Hz) through a low-pass that opens and closes slowly, with a
    // light echo, faded in and out over two seconds.
    {"pad.psm",
     {
         {kOpSetSize, {20}},
         {kOpSSawPack, {110, 255, 170, 120, 80, 50, 30}},
         {kOpMamLpFilter2, {96, 80, 2, 60, 1, 20, 0}},
         {kOpReverb, {6615, 12, 40}},
         {kOpEnv, {0, 0, 35, kUnity}},
         {kOpEnv, {65, kUnity, 100, 0}},
         {kOpMamNormalise, {}},
     }},
    // A bass: a saw on A (55 Hz) through a resonant low-pass, held, then let go.
    {"bass.psm",
     {
         {kOpSetSize, {5}},
         {kOpSaw, {55, 255, 0}},
         {kOpMamLpFilter, {84, 110}},
         {kOpEnv, {0, 0, 2, kUnity}},
         {kOpEnv, {40, kUnity, 100, 0}},
         {kOpMamNormalise, {}},
     }},
};

void Build(SampleProgram& program, const Example& e) {
  program = SampleProgram{};
  program.length = kSampleRate;
  for (const Step& s : e.steps) {
    SampleStep& step = program.steps[size_t(program.stepCount++)];
    step.op = s.op;
    size_t k = 0;
    for (int32_t v : s.p) step.p[k++] = v;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quob-make-example-samples OUTDIR\n");
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  auto state = CreateProjectState();
  SampleStore& store = state->samples;
  int program = 0;
  for (const Example& e : kExamples) {
    Build(store.programs[size_t(program)], e);
    // Saved with the last step selected: "save wave" then writes the finished sample.
    store.currentSample = program;
    store.currentStep = store.programs[size_t(program)].stepCount - 1;
    if (const FileResult r = SaveSampleFile(*state, folder / e.file); !r.ok) {
      std::fprintf(stderr, "quob-make-example-samples: %s\n", r.error.c_str());
      return 1;
    }
    ++program;
  }
  store.currentSample = 0;
  store.currentStep = store.programs[0].stepCount - 1;
  if (const FileResult r = SaveSamplePack(*state, folder / "examples.psp"); !r.ok) {
    std::fprintf(stderr, "quob-make-example-samples: %s\n", r.error.c_str());
    return 1;
  }
  return 0;
}
