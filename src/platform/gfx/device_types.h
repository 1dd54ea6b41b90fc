#pragma once

#include <cstdint>
#include <cstring>

// The vocabulary of the graphics device. It keeps Direct3D 9's conventions and numbers, so that
// values the project stores (filters and shade modes taken from object fields) work as given:
// row-vector matrices, depth 0..1, back-buffer row 0 at the top, pixel bytes blue, green, red,
// alpha, and Direct3D's definition of clockwise winding.
namespace quob::gfx {

constexpr int kBackBufferWidth = 800;
constexpr int kBackBufferHeight = 600;
constexpr int kTextureSlots = 256;  // device textures 0..255
constexpr int kWhiteTextureSlot = 253;
constexpr int kInitialTextureSize = 32;
constexpr int kMaxLights = 8;
constexpr int kTextureStages = 3;             // stages and samplers 0..2
constexpr int kDisplacementMapSampler = 256;  // D3DDMAPSAMPLER
constexpr int kNoTexture = -1;

constexpr bool IsTextureSize(int s) {
  return s == 32 || s == 64 || s == 128 || s == 256 || s == 512 || s == 1024;
}

enum class TextureType : int32_t { kNormal = 0, kRenderTarget = 1, kDmap = 2 };

// Render states (D3DRENDERSTATETYPE numbers) that the renderer, picking and the frame set.
enum class RenderState : uint32_t {
  kZEnable = 7,
  kFillMode = 8,
  kShadeMode = 9,
  kZWriteEnable = 14,
  kAlphaTestEnable = 15,
  kSrcBlend = 19,
  kDestBlend = 20,
  kCullMode = 22,
  kAlphaRef = 24,
  kAlphaFunc = 25,
  kAlphaBlendEnable = 27,
  kFogEnable = 28,
  kSpecularEnable = 29,
  kFogColor = 34,
  kFogStart = 36,  // float, passed as its bit pattern (see StateFromFloat)
  kFogEnd = 37,    // float, likewise
  kLighting = 137,
  kAmbient = 139,
  kFogVertexMode = 140,
  kNormalizeNormals = 143,
  kDiffuseMaterialSource = 145,
  kSpecularMaterialSource = 146,
  kBlendOp = 171,
};

enum FillMode : uint32_t { kFillPoint = 1, kFillWireframe = 2, kFillSolid = 3 };
enum ShadeMode : uint32_t { kShadeFlat = 1, kShadeGouraud = 2, kShadePhong = 3 };
enum CullMode : uint32_t { kCullNone = 1, kCullCw = 2, kCullCcw = 3 };
enum Blend : uint32_t { kBlendZero = 1, kBlendOne = 2, kBlendSrcAlpha = 5, kBlendInvSrcAlpha = 6 };
enum BlendOp : uint32_t {
  kBlendOpAdd = 1,
  kBlendOpSubtract = 2,
  kBlendOpRevSubtract = 3,
  kBlendOpMin = 4,
  kBlendOpMax = 5,
};
enum CompareFunc : uint32_t {
  kCmpNever = 1,
  kCmpLess = 2,
  kCmpEqual = 3,
  kCmpLessEqual = 4,
  kCmpGreater = 5,
  kCmpNotEqual = 6,
  kCmpGreaterEqual = 7,
  kCmpAlways = 8,
};
enum FogMode : uint32_t { kFogNone = 0, kFogLinear = 3 };
enum MaterialColorSource : uint32_t { kMcsMaterial = 0, kMcsColor1 = 1, kMcsColor2 = 2 };

// Texture stage states (D3DTEXTURESTAGESTATETYPE numbers).
enum class StageState : uint32_t {
  kColorOp = 1,
  kColorArg1 = 2,
  kColorArg2 = 3,
  kAlphaOp = 4,
  kAlphaArg1 = 5,
  kAlphaArg2 = 6,
  kBumpEnvMat00 = 7,  // floats, passed as their bit patterns
  kBumpEnvMat01 = 8,
  kBumpEnvMat10 = 9,
  kBumpEnvMat11 = 10,
  kTexCoordIndex = 11,
  kTextureTransformFlags = 24,
};

enum TextureOp : uint32_t {
  kTopDisable = 1,
  kTopSelectArg1 = 2,
  kTopSelectArg2 = 3,
  kTopModulate = 4,
  kTopAdd = 7,
  kTopSubtract = 10,
  kTopBumpEnvMap = 22,
};
enum TextureArg : uint32_t { kTaDiffuse = 0, kTaCurrent = 1, kTaTexture = 2 };
// TexCoordIndex: the coordinate set in the low 16 bits, the generation mode above it.
enum TexCoordGeneration : uint32_t {
  kTciPassThru = 0x00000,
  kTciCameraSpaceReflectionVector = 0x30000,
  kTciSphereMap = 0x40000,
};
enum TextureTransformFlags : uint32_t { kTtffDisable = 0, kTtffCount2 = 2 };

// Sampler states (D3DSAMPLERSTATETYPE numbers).
enum class SamplerState : uint32_t { kMagFilter = 5, kMinFilter = 6, kDmapOffset = 13 };
enum TextureFilter : uint32_t { kFilterNone = 0, kFilterPoint = 1, kFilterLinear = 2 };

enum class TransformType : uint32_t { kView = 2, kProjection = 3, kWorld = 256 };
enum class PrimitiveType : uint32_t { kLineList = 2, kLineStrip = 3, kTriangleList = 4 };
enum ClearFlags : uint32_t { kClearTarget = 1, kClearZBuffer = 2 };

// Float-valued states travel as their bit pattern, as Direct3D passes them.
inline uint32_t StateFromFloat(float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}
inline float FloatFromState(uint32_t u) {
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

// A 4 x 4 matrix in the row-vector convention: a point p transforms as p * M, m[row][column].
struct Matrix {
  float m[4][4];
  bool operator==(const Matrix&) const = default;
};
constexpr Matrix kIdentity = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

struct ColorValue {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const ColorValue&) const = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vector3&) const = default;
};

// Position-only vertex of the editing aids.
using PositionVertex = Vector3;

enum class LightType : uint32_t { kPoint = 1, kDirectional = 3 };

// The fields of D3DLIGHT9 that the renderer fills, in its meaning: position and direction in
// world space, attenuation 1 / (a0 + a1 d + a2 d^2) for point lights within range.
struct Light {
  LightType type = LightType::kDirectional;
  ColorValue diffuse{1, 1, 1, 0};
  ColorValue specular;
  ColorValue ambient;
  Vector3 position;
  Vector3 direction{0, 0, 1};
  float range = 0;
  float falloff = 0;
  float attenuation0 = 0, attenuation1 = 0, attenuation2 = 0;
  float theta = 0, phi = 0;
  bool operator==(const Light&) const = default;
};

// D3DMATERIAL9.
struct Material {
  ColorValue diffuse;
  ColorValue ambient;
  ColorValue specular;
  ColorValue emissive;
  float power = 0;
  bool operator==(const Material&) const = default;
};

// D3DVIEWPORT9: x, y from the top-left corner of the back buffer.
struct Viewport {
  uint32_t x = 0, y = 0;
  uint32_t width = kBackBufferWidth, height = kBackBufferHeight;
  float minZ = 0, maxZ = 1;
  bool operator==(const Viewport&) const = default;
};

// A rectangle in pixels, left/top inclusive, right/bottom exclusive (Win32 RECT).
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Rect&) const = default;
};

}  // namespace quob::gfx
