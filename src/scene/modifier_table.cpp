/*
 * Describes the modifier types in one constant table that is read by type number. A row's position
 * is the number of its type, so the rows stand in the order of the ModifierType values and no row
 * stores its own number. The group column only sorts types for the menu; whether a type acts on
 * unselected points is decided by IsSelectionModifier from the number range, which matches the
 * rows marked as selection here, 39 to 45.
 */
#include "scene/modifier_table.h"

namespace quob {

namespace {
// Short names for the group column, private to this source through the unnamed namespace. The last
// row spells out kNone, which has no short name.
constexpr ModifierGroup F = ModifierGroup::kForm;
constexpr ModifierGroup S = ModifierGroup::kSelection;
constexpr ModifierGroup T = ModifierGroup::kTexture;
constexpr ModifierGroup A = ModifierGroup::kAnima;
}  // namespace

const std::array<ModifierTypeInfo, kModifierTypeCount> kModifierTypes = {{
    {"breath/exhalation", "force", "rad", 32870, F},
    {"limiter", "n/u", "size", 32871, F},
    {"twist x", "force", "rad", 32919, F},
    {"twist y", "force", "rad", 32920, F},
    {"twist z", "force", "rad", 32921, F},
    {"sin-bend x", "force", "rad", 32925, F},
    {"sin-bend y", "force", "rad", 32926, F},
    {"sin-bend z", "force", "rad", 32927, F},
    {"rotate x", "angle", "rad", 32934, F},
    {"rotate y", "angle", "rad", 32935, F},
    {"rotate z", "angle", "rad", 32936, F},
    {"gl.rotate x", "angle", "n/u", 32937, F},
    {"gl.rotate y", "angle", "n/u", 32938, F},
    {"gl.rotate z", "angle", "n/u", 32939, F},
    {"gl.flip x", "n/u", "n/u", 32940, F},
    {"gl.flip y", "n/u", "n/u", 32941, F},
    {"gl.flip z", "n/u", "n/u", 32942, F},
    {"extract", "force", "rad", 32877, F},
    {"zoom xyz", "force", "rad", 32915, F},
    {"gl.zoom xyz", "force", "n/u", 32872, F},
    {"gl.zoom x", "force", "n/u", 32916, F},
    {"gl.zoom y", "force", "n/u", 32917, F},
    {"gl.zoom z", "force", "n/u", 32918, F},
    {"gl.trapeze y", "force", "force", 32929, F},
    {"gl.trapeze x", "force", "force", 32928, F},
    {"gl.trapeze z", "force", "force", 32930, F},
    {"gl.skew x", "force", "n/u", 32931, F},
    {"gl.skew y", "force", "n/u", 32932, F},
    {"gl.skew z", "force", "n/u", 32933, F},
    {"bend x", "force", "rad", 32922, F},
    {"bend y", "force", "rad", 32923, F},
    {"bend z", "force", "rad", 32924, F},
    {"erch in bottle", "force", "rad", 32879, F},
    {"erch in bottle 2", "force", "rad", 32880, F},
    {"move", "n/u", "n/u", 32878, F},
    {"is.gl.waves 1", "amp", "freq", 32906, F},
    {"is.gl.waves 2", "amp", "freq", 32907, F},
    {"gl.waves", "amp", "freq", 32908, F},
    {"gl.rad.waves", "amp", "freq", 32909, F},
    {"selection +", "n/u", "rad", 32840, S},
    {"selection -", "n/u", "rad", 32841, S},
    {"select all", "n/u", "n/u", 32842, S},
    {"remove selection", "n/u", "rad", 32843, S},
    {"inverse selection", "n/u", "n/u", 32844, S},
    {"noise selection", "n/u", "rad", 32845, S},
    {"new selection", "n/u", "rad", 32846, S},
    {"tx.rotate", "angle", "n/u", 32847, T},
    {"t.waves", "amp", "freq", 32858, T},
    {"t.rad.waves", "amp", "freq", 32851, T},
    {"t.rad.vawes/zoom", "amp", "freq", 32852, T},
    {"t.wawes/u", "amp", "freq", 32943, T},
    {"t.wawes/v", "amp", "freq", 32944, T},
    {"frontmapping xy", "scale", "scale", 32855, T},
    {"frontmapping xz", "scale", "scale", 32856, T},
    {"frontmapping yz", "scale", "scale", 32857, T},
    {"t.zoom uv", "cu", "cv", 32848, T},
    {"t.move uv", "shift u", "shift v", 32849, T},
    {"empty", "n/u", "n/u", 32839, F},
    {"anima-speed", "p1", "p2", 32859, A},
    {"anima-faze", "p1", "p2", 32860, A},
    {"anima-SINxyzP1P2", "p1", "p2", 33026, A},
    {"anima-ABSSINxyzP1P2", "p1", "p2", 33027, A},
    {"anima-CYCLExyzP1P2", "p1", "p2", 33028, A},
    {"time scaller", "p1", "p2", 0, ModifierGroup::kNone},
}};

}  // namespace quob
