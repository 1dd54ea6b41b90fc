#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/crt_random.h"

namespace quob {

// Pictures are square, S x S pixels of 4 bytes (blue, green, red, alpha), rows without padding,
// row 0 the bottom row as the texture view shows it.
constexpr int kTextureSizes[6] = {32, 64, 128, 256, 512, 1024};
constexpr bool IsTextureSize(int s) {
  return s == 32 || s == 64 || s == 128 || s == 256 || s == 512 || s == 1024;
}

constexpr int kTextureSlotCount = 255;    // slots 0..254
constexpr int kDeviceTextureCount = 256;  // device textures 0..255
constexpr int kProgramRecords = 255;      // records 0..254; record 0 is never used
constexpr int kMaxProgramSteps = 254;     // steps 1..254
constexpr int kWhiteTextureSlot = 253;    // filled white at device creation
constexpr int kNameCapacity = 100;        // 99 characters and the NUL
constexpr int kTextCapacity = 32;         // DrwTxt: 31 characters and the NUL

enum TextureType : int32_t { kTextureNormal = 0, kTextureRenderTarget = 1, kTextureDmap = 2 };

// One step of a texture program.
struct TextureCommand {
  int32_t command = 0;                     // row of the command table
  std::array<int32_t, 9> params{};         // parameters 1..9; only the first seven are used
  std::array<char, kTextCapacity> text{};  // DrwTxt's text, NUL-terminated
};

struct TextureSlot {
  std::array<char, kNameCapacity> name{};  // also the file name LoadTGA reads
  int32_t type = kTextureNormal;
  int32_t storedSize = 0;
  int32_t stageCount = 0;  // 1 + number of steps
  std::array<TextureCommand, kProgramRecords> program{};
};

// Command table rows.
constexpr int kCommandTableCapacity = 100;
constexpr int kCommandRowCount = 61;  // rows 0..60: 57 commands and 4 category headers
constexpr int kEndRow = 61;           // "end": terminator of the text form only

// Row numbers are part of the stored and exported data.
enum CommandRow : int32_t {
  kRowGenerators = 0,
  kRowCells = 1,
  kRowPlasm = 2,
  kRowChessField = 3,
  kRowMandelbrot = 4,
  kRowJulia = 5,
  kRowList = 6,
  kRowClouds = 7,
  kRowLGradient = 8,
  kRowRenderScene = 9,
  kRowGeometry = 10,
  kRowBox = 11,
  kRowCircle = 12,
  kRowAddParticle = 13,
  kRowAddSprite = 14,
  kRowDrwTxt = 15,
  kRowFilters = 16,
  kRowSolidFill = 17,
  kRowAddNoise = 18,
  kRowAddStars = 19,
  kRowSinDistort = 20,
  kRowTwirl = 21,
  kRowLenz = 22,
  kRowBlur = 23,
  kRowMotionBlur = 24,
  kRowRadialBlur = 25,
  kRowSharpen = 26,
  kRowPShift = 27,
  kRowRadialPShift = 28,
  kRowMap2dPShift = 29,
  kRowMap2dPShift2 = 30,
  kRowMedian = 31,
  kRowDilate = 32,
  kRowErode = 33,
  kRowEdge = 34,
  kRowEmboss = 35,
  kRowRotorZoom = 36,
  kRowRoll = 37,
  kRowTiling = 38,
  kRowMozaic = 39,
  kRowMixer = 40,
  kRowCrossFade = 41,
  kRowClear = 42,
  kRowClearRGB = 43,
  kRowCopyBlueToAlfa = 44,
  kRowInvertAlfa = 45,
  kRowClearAlfa = 46,
  kRowColor = 47,
  kRowInvert = 48,
  kRowScaleColor = 49,
  kRowAdjustColor = 50,
  kRowSinColor = 51,
  kRowSetTxBase = 52,
  kRowSetTxAmp = 53,
  kRowSetTxSpd = 54,
  kRowSetTxFz = 55,
  kRowSinAnimP = 56,
  kRowAbsSinAnimP = 57,
  kRowCycleAnimP = 58,
  kRowLoadTGA = 59,
  kRowEmpty = 60,
};

struct CommandDescriptor {
  const char* name = "";
  int32_t paramCount = 0;
  std::array<const char*, 9> paramNames{};
  std::array<int32_t, 9> defaults{};
};

struct CommandTable {
  std::array<CommandDescriptor, kCommandTableCapacity> rows{};
  int32_t length = 0;  // 61 once built
};

// The animated parameters: slot k drives parameter k + 1 of one target step.
struct AnimationSettings {
  std::array<int32_t, 7> base{};
  std::array<int32_t, 7> amplitude{};
  std::array<int32_t, 7> speed{};
  std::array<int32_t, 7> phase{};
};

// The texture store and the interpreter's working state. A new store holds the command table
// as built (texture/command_table.cpp).
struct TextureStore {
  TextureStore();

  std::array<TextureSlot, kTextureSlotCount> slots{};
  CommandTable table;
  CommandTable factory;  // the table as built, for "defP" and the start-up defaults

  // Working values of the current slot.
  int32_t currentTexture = 0;
  int32_t textureSize = 32;
  int32_t currentStage = 1;
  int32_t viewStage = 1;

  // The seven parameter controls of the texture editor: the value source of every execution.
  std::array<int32_t, 7> sliders{};
  // The row picked in the texture editor's command list, whose parameters the controls carry.
  int32_t pickedRow = 0;

  // Change mode of the editor (ReplaceCommand): on, with the stage count remembered on entry,
  // for the step `changeStep` of slot `changeSlot`.
  bool changeMode = false;
  int32_t changeStageCount = 0;
  int32_t changeStep = 0;
  int32_t changeSlot = 0;

  AnimationSettings animation;
  int32_t animationLock = 1;  // TextureAnimationLock
  CrtRandom random;           // TextureRandom
};

}  // namespace quob
