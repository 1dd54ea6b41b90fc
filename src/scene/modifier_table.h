#pragma once

#include <array>
#include <cstdint>

namespace quob {

// Modifier types whose numbers the rules and the clone layouts name.
enum ModifierType : uint8_t {
  kModBreath = 0,
  kModLimiter = 1,
  kModTwistX = 2,
  kModTwistY = 3,
  kModTwistZ = 4,
  kModSinBendX = 5,
  kModSinBendY = 6,
  kModSinBendZ = 7,
  kModRotateX = 8,
  kModRotateY = 9,
  kModRotateZ = 10,
  kModGlRotateX = 11,
  kModGlRotateY = 12,
  kModGlRotateZ = 13,
  kModGlFlipX = 14,
  kModGlFlipY = 15,
  kModGlFlipZ = 16,
  kModExtract = 17,
  kModZoomXyz = 18,
  kModGlZoomXyz = 19,
  kModGlZoomX = 20,
  kModGlZoomY = 21,
  kModGlZoomZ = 22,
  kModGlTrapezeY = 23,
  kModGlTrapezeX = 24,
  kModGlTrapezeZ = 25,
  kModGlSkewX = 26,
  kModGlSkewY = 27,
  kModGlSkewZ = 28,
  kModBendX = 29,
  kModBendY = 30,
  kModBendZ = 31,
  kModErchInBottle = 32,
  kModErchInBottle2 = 33,
  kModMove = 34,
  kModIsGlWaves1 = 35,
  kModIsGlWaves2 = 36,
  kModGlWaves = 37,
  kModGlRadWaves = 38,
  kModSelectionPlus = 39,
  kModSelectionMinus = 40,
  kModSelectAll = 41,
  kModRemoveSelection = 42,
  kModInverseSelection = 43,
  kModNoiseSelection = 44,
  kModNewSelection = 45,
  kModTxRotate = 46,
  kModTWaves = 47,
  kModTRadWaves = 48,
  kModTRadWavesZoom = 49,
  kModTWavesU = 50,
  kModTWavesV = 51,
  kModFrontMappingXy = 52,
  kModFrontMappingXz = 53,
  kModFrontMappingYz = 54,
  kModTZoomUv = 55,
  kModTMoveUv = 56,
  kModEmpty = 57,
  kModAnimaSpeed = 58,
  kModAnimaPhase = 59,
  kModAnimaSin = 60,
  kModAnimaAbsSin = 61,
  kModAnimaCycle = 62,
  kModTimeScaler = 63,
};
constexpr int kModifierTypeCount = 64;

// Groups of the modifiers popup menu; 63 belongs to none.
enum class ModifierGroup : uint8_t { kNone, kForm, kSelection, kTexture, kAnima };

// One row of the modifier type table: the listed name, the labels shown above P4 and P3, the
// popup menu's command id (0 for none) and its group.
struct ModifierTypeInfo {
  const char* name;
  const char* labelP4;
  const char* labelP3;
  int32_t menuCommand;
  ModifierGroup group;
};
extern const std::array<ModifierTypeInfo, kModifierTypeCount> kModifierTypes;

// The selection types act on every point; all other types only on selected points.
constexpr bool IsSelectionModifier(int type) {
  return type >= kModSelectionPlus && type <= kModNewSelection;
}

}  // namespace quob
