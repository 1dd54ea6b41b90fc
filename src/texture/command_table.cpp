/*
 * Describes the texture commands as rows of name, parameter names and default values, where the
 * row index is the command's identity. Constructing a TextureStore fills its table and then copies
 * it as the factory state. After that the working table's defaults change as the editor is used,
 * and SetCommandDefaults does not write the factory copy, so RestoreFactoryDefaults can undo such
 * changes one row at a time. The query functions classify rows by name prefix or by row constant
 * and change nothing in the store.
 */
#include "texture/command_table.h"

#include <initializer_list>
#include <utility>

namespace quob {

namespace {

struct Param {
  const char* name;
  int32_t value;
};

// Parameters go into slots in list order, and that order is what a routine reads as p[0], p[1] and
// so on, so reordering a list changes the command's meaning. The list's length becomes paramCount
// and is not checked here, so it must fit the descriptor's arrays. Names are kept as pointers,
// which works because the callers pass string literals.
CommandDescriptor Row(const char* name, std::initializer_list<Param> params = {}) {
  CommandDescriptor d;
  d.name = name;
  d.paramCount = static_cast<int32_t>(params.size());
  int k = 0;
  for (const Param& p : params) {
    d.paramNames[k] = p.name;
    d.defaults[k] = p.value;
    ++k;
  }
  return d;
}

CommandDescriptor SevenSlots(const char* name) {
  return Row(name,
             {{"1", 128}, {"2", 128}, {"3", 128}, {"4", 128}, {"5", 128}, {"6", 128}, {"7", 128}});
}

}  // namespace

TextureStore::TextureStore() {
  BuildCommandTable(*this);
}

// Clearing the table first means a second call also discards defaults changed since the last one.
// Routines and stage references are tied to rows by number through the kRow constants, so a row
// inserted in the middle would shift the rows after it away from them.
void BuildCommandTable(TextureStore& store) {
  CommandTable& t = store.table;
  t = CommandTable{};
  auto& r = t.rows;
  r[0] = Row("::Generators");
  r[1] = Row("Cells", {{"alfa", 166}, {"density", 233}, {"brightness", 166}, {"complexity", 233}});
  r[2] = Row("Plasm", {{"freq x", 255}, {"disp x", 0}, {"freq y", 255}, {"disp y", 0}});
  r[3] = Row("ChessField", {{"cells by x", 128}, {"cells by y", 128}});
  r[4] = Row("Mandelbrot", {{"x", 164}, {"zoom by x", 22}, {"y", 164}, {"zoom by y", 13}});
  r[5] = Row("Julia", {{"p 1", 183}, {"p 2", 231}});
  r[6] = Row("List", {{"type (0-2)", 0},
                      {"iterations", 64},
                      {"p1", 64},
                      {"p2", 64},
                      {"p3", 64},
                      {"p4", 64},
                      {"p5", 64}});
  r[7] = Row("Clouds", {{"scale", 32}, {"rnd-ofs", 32}, {"layers", 32}});
  r[8] = Row("LGradient", {{"r1", 0}, {"g1", 0}, {"b1", 0}, {"r2", 255}, {"g2", 255}, {"b2", 255}});
  r[9] = Row("RenderScene", {{"scene-id", 0}, {"cam-id", 0}});
  r[10] = Row("::Geometry");
  // The first parameter's name is more than a label: SetPickedPosition in editor_controls.cpp
  // takes a click as a position only when that name begins with 'x'.
  r[11] =
      Row("Box",
          {{"x", 0}, {"y", 0}, {"width", 32}, {"heith", 32}, {"r", 128}, {"g", 128}, {"b", 128}});
  r[12] = Row("Circle", {{"x", 0}, {"y", 0}, {"rad", 32}, {"r", 128}, {"g", 128}, {"b", 128}});
  r[13] = Row("AddParticle", {{"x", 128},
                              {"y", 128},
                              {"r", 255},
                              {"g", 255},
                              {"b", 255},
                              {"rad", 128},
                              {"fade-out", 255}});
  r[14] =
      Row("AddSprite", {{"x", 128}, {"y", 128}, {"stage-num", 1}, {"rad", 128}, {"rotation", 128}});
  r[15] = Row("DrwTxt", {{"x", 0}, {"y", 0}, {"kerning", 14}});
  r[16] = Row("::Filters");
  // A color range of 1 fills only pixels whose brightness, the colour sum divided by 3, equals the
  // seed's, because the routine tests strictly between ref - 1 and ref + 1.
  r[17] = Row("SolidFill",
              {{"x", 126}, {"y", 126}, {"r", 255}, {"g", 255}, {"b", 255}, {"color range", 1}});
  r[18] = Row("AddNoise", {{"amp", 255}});
  r[19] = Row("AddStars", {{"count", 255}, {"brightness", 255}});
  // With both amplitudes 0 the routine shifts nothing, so a newly added step leaves the picture as
  // it was.
  r[20] = Row("SinDistort", {{"amp x", 0}, {"freq x", 0}, {"amp y", 0}, {"freq y", 0}});
  // The routine subtracts 128 from rotation and force, so these defaults mean no fixed rotation
  // and a force of 64. A rad of 64 is a quarter of the picture's side, 128 pixels at size 512.
  r[21] = Row("Twirl", {{"x", 128}, {"y", 128}, {"rotation", 128}, {"force", 192}, {"rad", 64}});
  // Force 192 gives the factor (4 * 192 - 512) / 128 = 2, while 128 would give 0 and no
  // distortion.
  r[22] = Row("Lenz", {{"x", 128}, {"y", 128}, {"force", 192}, {"rad", 64}});
  r[23] = Row("Blur", {{"blur", 1}, {"add.brightness", 0}});
  r[24] = Row("MotionBlur", {{"blur", 1}, {"add.brightness", 0}});
  r[25] = Row("RadialBlur", {{"iterations", 1}, {"zoom", 1}});
  r[26] = Row("Sharpen");
  r[27] = Row("PShift", {{"r-shift", 0}, {"g-shift", 0}, {"b-shift", 0}, {"saturnation", 0}});
  r[28] = Row("RadialPShift", {{"r-shift", 0}, {"g-shift", 0}, {"b-shift", 0}, {"saturnation", 0}});
  r[29] = Row("Map2dPShift", {{"stage-num", 99}, {"x-scale", 128}, {"y-scale", 128}});
  r[30] =
      Row("Map2dPShift2",
          {{"stage-num", 99}, {"amp1", 128}, {"offset1", 128}, {"amp2", 128}, {"offset2", 128}});
  r[31] = Row("Median");
  r[32] = Row("Dilate");
  r[33] = Row("Erode");
  r[34] = Row("Edge");
  r[35] = Row("Emboss");
  r[36] = Row("RotorZoom", {{"x", 128},
                            {"y", 128},
                            {"rotation", 128},
                            {"zoom", 64},
                            {"x-deform", 64},
                            {"y-deform", 64}});
  r[37] = Row("Roll", {{"x", 0}, {"y", 0}, {"flip", 0}});
  r[38] = Row("Tiling", {{"x", 0}, {"y", 0}, {"anglestep", 128}, {"mixtype", 1}});
  r[39] = Row("Mozaic", {{"order", 128}});
  r[40] = Row("Mixer", {{"source 1", 99},
                        {"source 2", 99},
                        {"brightness 1", 128},
                        {"brightness 2", 128},
                        {"type (0-5)", 0}});
  r[41] = Row("CrossFade", {{"crossfade zone", 32}, {"direction (0-1)", 0}});
  r[42] = Row("Clear");
  r[43] = Row("ClearRGB");
  r[44] = Row("CopyBlueToAlfa");
  r[45] = Row("InvertAlfa");
  r[46] = Row("ClearAlfa");
  r[47] = Row("::Color");
  r[48] = Row("Invert");
  r[49] = Row("ScaleColor", {{"r", 128}, {"g", 128}, {"b", 128}});
  r[50] = Row("AdjustColor", {{"hue", 128}, {"brightness", 128}, {"contrast", 128}});
  r[51] = Row("SinColor", {{"r", 128}, {"g", 128}, {"b", 128}, {"all", 128}});
  r[52] = SevenSlots("SetTxBase");
  r[53] = SevenSlots("SetTxAmp");
  r[54] = SevenSlots("SetTxSpd");
  r[55] = SevenSlots("SetTxFz");
  r[56] = Row("SinAnimP", {{"stage", 0}});
  r[57] = Row("AbsSinAnimP", {{"stage", 0}});
  r[58] = Row("CycleAnimP", {{"stage", 0}});
  r[59] = Row("LoadTGA");
  r[60] = Row("Empty");
  r[61] = Row("end");
  t.length = kCommandRowCount;

  // The whole table, the text form's "end" row included, so that a copy of it is the table as
  // built.
  store.factory = t;
}

// The bound is the table's capacity, so rows past the commands may be asked about too; a row
// without a name is no header. The second character is read only when the first is ':', so an
// empty name is not read past its end.
bool IsCategoryHeader(const CommandTable& table, int row) {
  if (row < 0 || row >= kCommandTableCapacity) return false;
  const char* n = table.rows[row].name;
  return n && n[0] == ':' && n[1] == ':';
}

// An accepted row is also a valid index into the routine arrays, which have kCommandRowCount
// entries.
bool IsExecutableRow(const CommandTable& table, int row) {
  return row >= 0 && row < kCommandRowCount && !IsCategoryHeader(table, row);
}

// Rows with one reference put the same index in both entries, so callers should go by the returned
// count. When it is 0, indices is left untouched.
int StageReferenceParams(int row, std::array<int, 2>& indices) {
  switch (row) {
    case kRowMixer:
      indices = {0, 1};
      return 2;
    case kRowMap2dPShift:
    case kRowMap2dPShift2:
      indices = {0, 0};
      return 1;
    case kRowAddSprite:
      indices = {2, 2};
      return 1;
    default:
      return 0;
  }
}

// Only the row's own paramCount values are taken; for a header that is none. Values are stored
// unclamped, so the caller limits them.
void SetCommandDefaults(TextureStore& store, int row, const std::array<int32_t, 7>& values) {
  if (row < 0 || row >= kCommandRowCount) return;
  CommandDescriptor& d = store.table.rows[row];
  for (int k = 0; k < d.paramCount && k < 7; ++k) d.defaults[k] = values[k];
}

// Replaces the whole descriptor, names and count included. Sliders already loaded from the row
// keep their values until it is picked again.
void RestoreFactoryDefaults(TextureStore& store, int row) {
  if (row < 0 || row >= kCommandRowCount) return;
  store.table.rows[row] = store.factory.rows[row];
}

}  // namespace quob
