#pragma once

#include <string>

#include "platform/gfx/effect_format.h"

namespace quob::gfx {

// Vertex attribute locations shared by every program of the device.
enum AttributeLocation : unsigned {
  kAttribPosition = 0,
  kAttribNormal = 1,
  kAttribDiffuse = 2,
  kAttribTexCoord = 3,
};

// Binding point of the fixed-function uniform block.
constexpr unsigned kFixedFunctionBinding = 0;

// The program that does what Direct3D's fixed-function pipeline does: transform, lighting,
// texture coordinate generation, fog, the texture stage cascade, specular add and alpha test.
// `flat`: the variant for flat shading (the colours of a triangle's first vertex).
std::string FixedFunctionVertexSource(bool flat);
std::string FixedFunctionFragmentSource(bool flat);

// Text: glyph quads in back-buffer pixels, coverage from a one-channel atlas.
extern const char* const kTextVertexShader;
extern const char* const kTextFragmentShader;

// Shows the back buffer in another framebuffer (the editor's view), scaled.
extern const char* const kPresentVertexShader;
extern const char* const kPresentFragmentShader;

// The full GLSL of an effect stage: the device's declarations, then the effect's text with its
// file line numbers, then the device's main, which runs the effect's and maps Direct3D's clip
// space (depth 0..w, pixel centres on whole coordinates) to OpenGL's and applies the alpha test.
std::string EffectVertexShader(const EffectStageSource& stage);
std::string EffectFragmentShader(const EffectStageSource& stage);

}  // namespace quob::gfx
