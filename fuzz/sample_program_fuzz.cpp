// The sample file reader (.psm) with the execution of what it accepts. An input is the file's
// last 8 bytes (current step, step count) followed by its first steps; it is laid into a sample
// file's size (cut or zero-filled) so that the fuzzer explores contents, not lengths;
// lengths above one SetSize unit (4410 samples) and programs beyond 16 steps are cut so that one
// input stays short.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "sound/sample_executor.h"
#include "sound/sample_files.h"
#include "sound/sample_stages.h"
#include "sound/sound_operation_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto state = quob::CreateProjectState();
  std::string bytes(quob::kSampleFileBytes, '\0');
  const size_t steps = quob::kSampleFileBytes - 8;
  std::memcpy(bytes.data() + steps, data, size < 8 ? size : 8);
  if (size > 8) std::memcpy(bytes.data(), data + 8, size - 8 < steps ? size - 8 : steps);
  state->samples.currentSample = static_cast<int>(size % 3);
  if (!quob::LoadSampleFileBytes(*state, bytes).ok) return 0;
  quob::SampleProgram& program = quob::CurrentSampleProgram(state->samples);
  for (quob::SampleStep& step : program.steps) {
    if (step.op == quob::kOpSetSize && step.p[0] > 1) step.p[0] = 1;
  }
  if (program.length > 4410) program.length = 4410;
  if (program.stepCount > 16) program.stepCount = 16;
  quob::ExecuteSampleProgram(*state);
  quob::LastSampleStage(*state);
  quob::SampleStepLog(program);
  quob::SampleFileBytes(state->samples);
  return 0;
}
