/*
 * Turns the device's enumeration values and state words into text, without keeping any state. The
 * overloads of Name are picked by the argument's type, and a value that matches no case leaves the
 * switch and is written in decimal. StateValueText looks at the state before the value, because
 * the same 32-bit word can carry a float, a colour or a plain number, and passes it to FloatText,
 * HexText or Number to suit.
 */
#include "platform/gfx/device_names.h"

#include <cstdio>

namespace quob::gfx {

namespace {

std::string Number(uint32_t v) {
  return std::to_string(v);
}

}  // namespace

// Leading zeros keep the width fixed, so 255 becomes 0x000000FF; ten characters and the terminator
// fit the buffer for any value.
std::string HexText(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", unsigned(v));
  return text;
}

// Nine significant digits are enough to read the same float back, and %g drops trailing zeros:
// 0.5f gives 0.5, while 0.1f gives 0.100000001.
std::string FloatText(float f) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", double(f));
  return text;
}

std::string Name(RenderState s) {
  switch (s) {
    case RenderState::kZEnable:
      return "ZENABLE";
    case RenderState::kFillMode:
      return "FILLMODE";
    case RenderState::kShadeMode:
      return "SHADEMODE";
    case RenderState::kZWriteEnable:
      return "ZWRITEENABLE";
    case RenderState::kAlphaTestEnable:
      return "ALPHATESTENABLE";
    case RenderState::kSrcBlend:
      return "SRCBLEND";
    case RenderState::kDestBlend:
      return "DESTBLEND";
    case RenderState::kCullMode:
      return "CULLMODE";
    case RenderState::kAlphaRef:
      return "ALPHAREF";
    case RenderState::kAlphaFunc:
      return "ALPHAFUNC";
    case RenderState::kAlphaBlendEnable:
      return "ALPHABLENDENABLE";
    case RenderState::kFogEnable:
      return "FOGENABLE";
    case RenderState::kSpecularEnable:
      return "SPECULARENABLE";
    case RenderState::kFogColor:
      return "FOGCOLOR";
    case RenderState::kFogStart:
      return "FOGSTART";
    case RenderState::kFogEnd:
      return "FOGEND";
    case RenderState::kLighting:
      return "LIGHTING";
    case RenderState::kAmbient:
      return "AMBIENT";
    case RenderState::kFogVertexMode:
      return "FOGVERTEXMODE";
    case RenderState::kNormalizeNormals:
      return "NORMALIZENORMALS";
    case RenderState::kDiffuseMaterialSource:
      return "DIFFUSEMATERIALSOURCE";
    case RenderState::kSpecularMaterialSource:
      return "SPECULARMATERIALSOURCE";
    case RenderState::kBlendOp:
      return "BLENDOP";
  }
  // Reached by a value cast from a number that no enumerator has. As the switch has no default
  // label, compilers that check switches can report an enumerator left without a name.
  return Number(uint32_t(s));
}

std::string Name(StageState s) {
  switch (s) {
    case StageState::kColorOp:
      return "COLOROP";
    case StageState::kColorArg1:
      return "COLORARG1";
    case StageState::kColorArg2:
      return "COLORARG2";
    case StageState::kAlphaOp:
      return "ALPHAOP";
    case StageState::kAlphaArg1:
      return "ALPHAARG1";
    case StageState::kAlphaArg2:
      return "ALPHAARG2";
    case StageState::kBumpEnvMat00:
      return "BUMPENVMAT00";
    case StageState::kBumpEnvMat01:
      return "BUMPENVMAT01";
    case StageState::kBumpEnvMat10:
      return "BUMPENVMAT10";
    case StageState::kBumpEnvMat11:
      return "BUMPENVMAT11";
    case StageState::kTexCoordIndex:
      return "TEXCOORDINDEX";
    case StageState::kTextureTransformFlags:
      return "TEXTURETRANSFORMFLAGS";
  }
  return Number(uint32_t(s));
}

std::string Name(SamplerState s) {
  switch (s) {
    case SamplerState::kMagFilter:
      return "MAGFILTER";
    case SamplerState::kMinFilter:
      return "MINFILTER";
    case SamplerState::kDmapOffset:
      return "DMAPOFFSET";
  }
  return Number(uint32_t(s));
}

std::string Name(TransformType t) {
  switch (t) {
    case TransformType::kView:
      return "VIEW";
    case TransformType::kProjection:
      return "PROJECTION";
    case TransformType::kWorld:
      return "WORLD";
  }
  return Number(uint32_t(t));
}

std::string Name(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::kLineList:
      return "LINELIST";
    case PrimitiveType::kLineStrip:
      return "LINESTRIP";
    case PrimitiveType::kTriangleList:
      return "TRIANGLELIST";
  }
  return Number(uint32_t(t));
}

// Gives lower-case words, where the other overloads give Direct3D's upper-case spelling.
std::string Name(TextureType t) {
  switch (t) {
    case TextureType::kNormal:
      return "normal";
    case TextureType::kRenderTarget:
      return "render-target";
    case TextureType::kDmap:
      return "dmap";
  }
  return Number(uint32_t(t));
}

// Colours read badly in decimal: 0xFF000000 would come out as 4278190080. A state not listed here
// counts as a plain number, so a new float or colour state needs its own case.
std::string StateValueText(RenderState s, uint32_t value) {
  switch (s) {
    case RenderState::kFogStart:
    case RenderState::kFogEnd:
      return FloatText(FloatFromState(value));
    case RenderState::kFogColor:
    case RenderState::kAmbient:
      return HexText(value);
    default:
      return Number(value);
  }
}

std::string StateValueText(StageState s, uint32_t value) {
  switch (s) {
    case StageState::kBumpEnvMat00:
    case StageState::kBumpEnvMat01:
    case StageState::kBumpEnvMat10:
    case StageState::kBumpEnvMat11:
      return FloatText(FloatFromState(value));
    // The low 16 bits hold the coordinate set and the high 16 bits the generation mode; hex keeps
    // the two in separate digits.
    case StageState::kTexCoordIndex:
      return HexText(value);
    default:
      return Number(value);
  }
}

}  // namespace quob::gfx
