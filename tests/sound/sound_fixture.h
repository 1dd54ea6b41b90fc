#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "app/project_state.h"
#include "sound/sample_executor.h"
#include "sound/sample_stages.h"
#include "sound/sound_operation_table.h"

namespace quob::test {

// A fresh project state with helpers to build the current program and read its stages.
class SoundTest : public ::testing::Test {
 protected:
  SoundTest() : state_(CreateProjectState()) {}

  ProjectState& state() { return *state_; }
  SampleStore& store() { return state_->samples; }
  SampleProgram& program() { return CurrentSampleProgram(store()); }

  // Appends a step with the given parameters (the rest 0).
  void AddStep(int32_t op, std::initializer_list<int32_t> params = {}) {
    SampleProgram& prog = program();
    SampleStep& s = prog.steps[size_t(prog.stepCount)];
    s = SampleStep{};
    s.op = op;
    int k = 0;
    for (int32_t v : params) s.p[size_t(k++)] = v;
    ++prog.stepCount;
  }

  // Appends a step with the operation's defaults.
  void AddDefaultStep(int32_t op) {
    AddStep(op);
    program().steps[size_t(program().stepCount - 1)].p = FindSoundOperation(op)->defaults;
  }

  ProgramOutcome Run() {
    store().currentStep = program().stepCount - 1;
    return ExecuteSampleProgram(state());
  }

  std::vector<int16_t> Stage(int stage) {
    const int length = program().length;
    const int16_t* s = SampleStagePointer(store(), stage, length);
    return std::vector<int16_t>(s, s + length);
  }

  void SetStage(int stage, const std::vector<int16_t>& samples) {
    int16_t* s = SampleStagePointer(store(), stage, program().length);
    for (size_t i = 0; i < samples.size(); ++i) s[i] = samples[i];
  }

  // Runs one operation as the second step of a two-step program whose first stage holds
  // `input` (the length becomes input.size()), and returns the operation's stage.
  std::vector<int16_t> Apply(int32_t op, std::initializer_list<int32_t> params,
                             const std::vector<int16_t>& input) {
    SampleProgram& prog = program();
    prog.stepCount = 0;
    prog.length = int32_t(input.size());
    AddStep(kOpInvert);  // placeholder for stage 0, which is set directly
    AddStep(op, params);
    SetStage(0, input);
    store().currentStep = 1;
    EXPECT_EQ(ExecuteSampleStep(state()), StepOutcome::kWritten);
    return Stage(1);
  }

 private:
  std::unique_ptr<ProjectState> state_;
};

}  // namespace quob::test
