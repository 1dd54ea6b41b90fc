#pragma once

#include "sound/sample_types.h"

namespace quob {

// Operation numbers (rows of the operations table).
enum SoundOp : int32_t {
  kOpSinus = 0,
  kOpAbsSinus = 1,
  kOpSquare = 2,
  kOpTriangle = 3,
  kOpSaw = 4,
  kOpSoftSaw = 5,
  kOpNoise = 6,
  kOpMixer = 7,
  kOpMorf = 8,
  kOpEnv = 9,
  kOpFlanger = 10,
  kOpEq = 11,
  kOpReverse = 12,
  kOpSinPack = 13,
  kOpPluck = 14,
  kOpVRoll = 15,
  kOpReverb = 16,
  kOpSinPackSlide = 17,
  kOpBaseDrum = 18,
  kOpResample = 19,
  kOpInvert = 20,
  kOpCompress = 21,
  kOpCompress2 = 22,
  kOpSinPack2 = 23,
  kOpSSawPack = 24,
  kOpVibrato = 25,
  kOpShift = 26,
  kOpRoll = 27,
  kOpSetSize = 28,
  kOpMamLsFilter = 29,
  kOpMamHsFilter = 30,
  kOpMamResonator = 31,
  kOpMamSlewCompressor = 32,
  kOpMamDistorter = 33,
  kOpMamFmOperator = 34,
  kOpMamHpFilter = 35,
  kOpMamLpFilter = 36,
  kOpMamNormalise = 37,
  kOpMamEasyLoop = 38,
  kOpMamLpFilter2 = 39,
};

// The operations table (names, parameter names, defaults and maxima). It never changes.
const SoundOperationTable& SoundOperations();

// Row `op`, or nullptr for numbers outside 0..39.
const SoundOperationDescriptor* FindSoundOperation(int32_t op);

}  // namespace quob
