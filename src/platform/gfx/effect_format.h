#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quob::gfx {

// An effect file: one technique of one or more passes, each a GLSL vertex and fragment stage.
//
//   @technique t0
//   @pass
//   @vertex
//   ...GLSL...
//   @fragment
//   ...GLSL...
//   @pass
//   ...
//
// Directive lines start with '@'; before the technique and between a pass and its first stage
// only blank lines and // comments may stand. The device supplies the #version line and the
// declarations of the inputs, uniforms and samplers (see shader_preamble.h).
struct EffectStageSource {
  std::string text;
  int firstLine = 0;  // line number of the stage's first line in the file (1-based)
};

struct EffectPassSource {
  EffectStageSource vertex;
  EffectStageSource fragment;
};

struct EffectSource {
  std::string technique;
  std::vector<EffectPassSource> passes;
};

// The technique the renderer selects.
constexpr std::string_view kEffectTechnique = "t0";

// Splits an effect file into its passes; false with a message naming the line on a bad layout.
bool ParseEffect(std::string_view text, EffectSource* out, std::string* error);

// ParseEffect, and the technique must be the one the renderer selects.
bool ParseDeviceEffect(std::string_view text, EffectSource* out, std::string* error);

}  // namespace quob::gfx
