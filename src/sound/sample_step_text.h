#pragma once

#include <string>

#include "sound/sample_types.h"

namespace quob {

// A step as the sample generator window lists it: the step number in two digits, ":", the
// operation name, "(", its parameters separated by ",", and ")" (an operation without parameters
// gives the name and "()"). A number outside the table is shown as "?" + number + "()".
std::string SampleStepText(const SampleStep& step, int index);

// The same without the step number and its ":".
std::string SampleStepBody(const SampleStep& step);

}  // namespace quob
