/*
 * Flattens a DeviceState into the FixedFunctionBlock of plain floats and integers that describes
 * one fixed-function draw. PackFixedFunction joins world and view into one matrix and moves the
 * lights into view space to match, so lighting can work there. The other functions are its matrix,
 * colour and vector helpers.
 */
#include "platform/gfx/fixed_function_block.h"

#include <cmath>
#include <cstring>

namespace quob::gfx {

namespace {

void Put(float* dst, const ColorValue& c) {
  dst[0] = c.r;
  dst[1] = c.g;
  dst[2] = c.b;
  dst[3] = c.a;
}

void Put(float* dst, const Matrix& m) {
  std::memcpy(dst, m.m, sizeof(m.m));
}

// Normals transform with the inverse transpose of the upper 3 x 3 (row vectors: n * N).
Matrix NormalMatrix(const Matrix& m) {
  // Works in double to limit rounding in the products and the determinant.
  const double a = m.m[0][0], b = m.m[0][1], c = m.m[0][2];
  const double d = m.m[1][0], e = m.m[1][1], f = m.m[1][2];
  const double g = m.m[2][0], h = m.m[2][1], i = m.m[2][2];
  const double cofactor[3][3] = {
      {e * i - f * h, f * g - d * i, d * h - e * g},
      {c * h - b * i, a * i - c * g, b * g - a * h},
      {b * f - c * e, c * d - a * f, a * e - b * d},
  };
  const double det = a * cofactor[0][0] + b * cofactor[0][1] + c * cofactor[0][2];
  Matrix n = kIdentity;
  // A singular matrix has no inverse, so normals pass through unchanged instead of being divided
  // by zero.
  if (det == 0) return n;
  // The inverse is the transposed cofactor matrix over det; its transpose is the cofactors.
  for (int r = 0; r < 3; ++r) {
    // For a scale of (2, 1, 1) the diagonal cofactors are 1, 2, 2 and det is 2, giving 0.5, 1, 1.
    for (int col = 0; col < 3; ++col) n.m[r][col] = float(cofactor[r][col] / det);
  }
  return n;
}

void TransformPoint(const Vector3& p, const Matrix& m, float* out) {
  for (int c = 0; c < 3; ++c) {
    // Takes the point's w as 1, so the translation in row 3 applies; TransformDirection leaves
    // that row out.
    out[c] = p.x * m.m[0][c] + p.y * m.m[1][c] + p.z * m.m[2][c] + m.m[3][c];
  }
}

void TransformDirection(const Vector3& v, const Matrix& m, float* out) {
  for (int c = 0; c < 3; ++c) out[c] = v.x * m.m[0][c] + v.y * m.m[1][c] + v.z * m.m[2][c];
}

}  // namespace

// With row vectors, the product applies `a` first and then `b`, so the order of the arguments
// matters.
Matrix Multiply(const Matrix& a, const Matrix& b) {
  Matrix r{};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
      r.m[i][j] = sum;
    }
  }
  return r;
}

PixelOffset HalfPixelOffset(const Viewport& v) {
  // The viewport spans -1 to 1, so a pixel is 2 / width wide and half of one is 1 / width: 0.00125
  // for 800 pixels.
  return {1.0f / float(v.width), 1.0f / float(v.height)};
}

ColorValue ColorFromArgb(uint32_t argb) {
  // Alpha is the top byte: 0x80FF0000 gives red 1 and alpha 128 / 255, about 0.502.
  return {float((argb >> 16) & 0xFF) / 255.0f, float((argb >> 8) & 0xFF) / 255.0f,
          float(argb & 0xFF) / 255.0f, float(argb >> 24) / 255.0f};
}

FixedFunctionBlock PackFixedFunction(const DeviceState& s, bool meshVertices) {
  // Zeroed first, so light slots past the count and elements not set below hold 0.
  FixedFunctionBlock b{};
  const Matrix worldView = Multiply(s.world, s.view);
  Put(b.worldView, worldView);
  Put(b.projection, s.projection);
  Put(b.normalMatrix, NormalMatrix(worldView));
  Put(b.materialDiffuse, s.material.diffuse);
  Put(b.materialAmbient, s.material.ambient);
  Put(b.materialSpecular, s.material.specular);
  Put(b.materialEmissive, s.material.emissive);
  Put(b.globalAmbient, ColorFromArgb(s.ambient));
  Put(b.fogColor, ColorFromArgb(s.fogColor));
  b.params[0] = s.fogStart;
  b.params[1] = s.fogEnd;
  b.params[2] = s.material.power;
  const PixelOffset offset = HalfPixelOffset(s.viewport);
  b.pixelOffset[0] = offset.x;
  b.pixelOffset[1] = offset.y;

  b.switches[0] = int32_t(s.lighting);
  b.switches[1] = int32_t(s.specularEnable);
  b.switches[2] = int32_t(s.normalizeNormals);
  b.sources[0] = int32_t(s.diffuseMaterialSource);
  b.sources[1] = int32_t(s.specularMaterialSource);
  b.sources[2] = meshVertices ? 1 : 0;
  b.sources[3] = meshVertices ? 1 : 0;
  // With the test off, the function becomes "always", so the alpha test needs no separate on/off
  // switch.
  b.tests[0] = s.alphaTestEnable ? int32_t(s.alphaFunc) : int32_t(kCmpAlways);
  b.tests[1] = int32_t(s.alphaRef);
  b.tests[2] = s.fogEnable && s.fogVertexMode == kFogLinear ? 1 : 0;

  int count = 0;
  for (int i = 0; i < kMaxLights; ++i) {
    if (!s.lightEnabled[i]) continue;
    const Light& l = s.lights[i];
    // Enabled lights are packed to the front: with only 0 and 3 on, they fill slots 0 and 1 and
    // the count is 2.
    FixedFunctionBlock::LightBlock& lb = b.lights[count++];
    Put(lb.diffuse, l.diffuse);
    Put(lb.specular, l.specular);
    Put(lb.ambient, l.ambient);
    // Uses the view matrix alone, because lights are already given in world space.
    TransformPoint(l.position, s.view, lb.position);
    // The fourth element carries the light type, 1 for point and 3 for directional, not a w
    // coordinate.
    lb.position[3] = float(uint32_t(l.type));
    // Directional lights: the unit vector towards the light, as the lighting uses it.
    TransformDirection(l.direction, s.view, lb.direction);
    const double length = std::sqrt(double(lb.direction[0]) * lb.direction[0] +
                                    double(lb.direction[1]) * lb.direction[1] +
                                    double(lb.direction[2]) * lb.direction[2]);
    // A zero direction fails the length test and stays zero, which avoids a division by zero.
    for (int c = 0; c < 3 && length > 0; ++c) lb.direction[c] = float(-lb.direction[c] / length);
    lb.params[0] = l.range;
    lb.params[1] = l.attenuation0;
    lb.params[2] = l.attenuation1;
    lb.params[3] = l.attenuation2;
  }
  b.tests[3] = count;

  for (int i = 0; i < kTextureStages; ++i) {
    const StageSettings& st = s.stages[i];
    FixedFunctionBlock::StageBlock& sb = b.stages[i];
    sb.ops[0] = int32_t(st.colorOp);
    sb.ops[1] = int32_t(st.colorArg1);
    sb.ops[2] = int32_t(st.colorArg2);
    sb.ops[3] = int32_t(st.alphaOp);
    sb.args[0] = int32_t(st.alphaArg1);
    sb.args[1] = int32_t(st.alphaArg2);
    sb.args[2] = int32_t(st.texCoordIndex & 0xFFFF);
    // Splits the packed value: 0x30001 becomes coordinate set 1 and generation mode 3.
    sb.args[3] = int32_t(st.texCoordIndex >> 16);
    // The size is the destination's, so sb.bump must not grow beyond the four floats of
    // bumpEnvMat.
    std::memcpy(sb.bump, st.bumpEnvMat, sizeof(sb.bump));
    sb.texture[0] = st.texture != kNoTexture ? 1 : 0;
  }
  return b;
}

}  // namespace quob::gfx
