#include "sound/sample_step_text.h"

#include <cstdio>

#include "sound/sound_operation_table.h"

namespace quob {

std::string SampleStepBody(const SampleStep& step) {
  const SoundOperationDescriptor* d = FindSoundOperation(step.op);
  if (!d) return "?" + std::to_string(step.op) + "()";
  std::string text(d->name);
  text += '(';
  for (int k = 0; k < d->paramCount; ++k) {
    if (k > 0) text += ',';
    text += std::to_string(step.p[size_t(k)]);
  }
  // Closed also without parameters: a log line reads as a call, "BaseDrum();".
  text += ')';
  return text;
}

std::string SampleStepText(const SampleStep& step, int index) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d:", index);
  return number + SampleStepBody(step);
}

}  // namespace quob
