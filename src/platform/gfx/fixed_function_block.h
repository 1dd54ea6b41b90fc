#pragma once

#include <cstdint>

#include "platform/gfx/device_state.h"

namespace quob::gfx {

// The uniform block of the fixed-function program (std140, matrices row-major), as the draw
// sees the device state: lights and normals already in camera space, enabled lights packed.
struct FixedFunctionBlock {
  struct LightBlock {
    float diffuse[4], specular[4], ambient[4];
    float position[4];   // w: 1 point, 3 directional
    float direction[4];  // unit vector towards a directional light
    float params[4];     // range, attenuation 0, 1, 2
  };
  struct StageBlock {
    int32_t ops[4];   // colour op, colour arg 1, colour arg 2, alpha op
    int32_t args[4];  // alpha arg 1, alpha arg 2, coordinate set, coordinate generation
    float bump[4];
    int32_t texture[4];
  };
  float worldView[16];
  float projection[16];
  float normalMatrix[16];
  float materialDiffuse[4], materialAmbient[4], materialSpecular[4], materialEmissive[4];
  float globalAmbient[4];
  float fogColor[4];
  float params[4];  // fog start, fog end, specular power
  float pixelOffset[4];
  int32_t switches[4];  // lighting, specular enable, normalize normals
  int32_t sources[4];   // diffuse source, specular source, vertex has colour, vertex has normal
  int32_t tests[4];     // alpha function, alpha reference, fog on, light count
  LightBlock lights[kMaxLights];
  StageBlock stages[kTextureStages];
};
static_assert(sizeof(FixedFunctionBlock) == 3 * 64 + 8 * 16 + 3 * 16 + 8 * 96 + 3 * 64);

// `meshVertices`: the draw's vertices carry normal, colour and texture coordinates (else only
// positions).
FixedFunctionBlock PackFixedFunction(const DeviceState& s, bool meshVertices);

// a * b in the row-vector convention (a first).
Matrix Multiply(const Matrix& a, const Matrix& b);

// The clip-space shift per unit of w that moves Direct3D's pixel centres (on whole coordinates)
// onto OpenGL's (half a pixel further right and down in the top-first framebuffer).
struct PixelOffset {
  float x, y;
};
PixelOffset HalfPixelOffset(const Viewport& v);

// 0xAARRGGBB as colour components 0..1.
ColorValue ColorFromArgb(uint32_t argb);

}  // namespace quob::gfx
