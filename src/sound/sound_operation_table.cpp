/*
 * Holds the table that gives sound operations their display names, parameter names, defaults and
 * maxima. The rows are assembled at compile time: small builders turn parameter lists into
 * descriptors, and the finished constant is reached through two accessors. A step stores only a
 * row number, so code such as the step text looks its name and parameter count up here. Nothing is
 * written at run time, so there is no setup call to make first.
 */
#include "sound/sound_operation_table.h"

namespace quob {

namespace {

// One parameter as a row lists it; the fields are given in this order in the braces below.
struct Param {
  std::string_view name;
  int32_t defaultValue;
  int32_t maximum;
};

// Spreads the list over the parallel arrays of the descriptor, so index k means the same parameter
// in all three. Slots past the list keep their empty names and zeros. More than seven parameters
// would index past the arrays, which fails to compile because the table is a constant.
constexpr SoundOperationDescriptor Row(std::string_view name, std::initializer_list<Param> params) {
  SoundOperationDescriptor d;
  d.name = name;
  int k = 0;
  for (const Param& p : params) {
    d.paramNames[k] = p.name;
    d.defaults[k] = p.defaultValue;
    d.maxima[k] = p.maximum;
    ++k;
  }
  // The count follows from the list: "Env" gives 4, and "Reverse" with its empty list gives 0.
  d.paramCount = k;
  return d;
}

// Six waveforms share this layout; "Noise" has no phase and therefore spells out its own row.
constexpr SoundOperationDescriptor Oscillator(std::string_view name) {
  return Row(name, {{"частота", 440, 1760}, {"амплитуда", 255, 255}, {"фаза", 0, 255}});
}

// Frequency and six amplitudes fill all seven parameter slots, so nothing can be added here
// without raising kSoundParamCount.
constexpr SoundOperationDescriptor Harmonics(std::string_view name) {
  return Row(name, {{"частота", 220, 1760},
                    {"a1", 128, 255},
                    {"a2", 128, 255},
                    {"a3", 128, 255},
                    {"a4", 128, 255},
                    {"a5", 128, 255},
                    {"a6", 128, 255}});
}

// "сutoff" in rows 36 and 39 begins with a Cyrillic "с", as the stored table has it.
constexpr SoundOperationTable BuildTable() {
  SoundOperationTable t;
  // Position is the operation number and must match SoundOp: "Sinus" is 0, "Mixer" 7 and
  // "mam_LP_Filter2" 39. Moving a row changes what existing steps mean. A missing row would still
  // compile, leaving an empty one at the end.
  t.rows = {
      Oscillator("Sinus"),
      Oscillator("AbsSinus"),
      Oscillator("Square"),
      Oscillator("Triangle"),
      Oscillator("Saw"),
      Oscillator("SoftSaw"),
      Row("Noise", {{"частота", 440, 1760}, {"амплитуда", 255, 255}}),
      Row("Mixer", {{"стадия 1", 1, 255},
                    {"стадия 2", 1, 255},
                    {"амплитуда 1", 128, 255},
                    {"амплитуда 2", 128, 255},
                    {"оффсет 1", 0, 8192},
                    {"оффсет 2", 0, 8192},
                    {"режим смешивания", 0, 255}}),
      Row("Morf", {{"стадия 1", 1, 255}, {"стадия 2", 1, 255}}),
      Row("Env", {{"амп1-оффсет", 0, 100},
                  {"амп1", 255, 255},
                  {"амп2-оффсет", 100, 100},
                  {"амп2", 0, 255}}),
      Row("Flanger", {{"скорость", 1, 255}, {"глубина", 1, 255}}),
      Row("Eq", {{"f1", 128, 255},
                 {"f2", 128, 255},
                 {"f3", 128, 255},
                 {"f4", 128, 255},
                 {"f5", 128, 255},
                 {"f6", 128, 255}}),
      Row("Reverse", {}),
      Row("SinPack", {}),
      Row("Pluck", {{"f1", 23, 100}, {"f2", 32, 100}, {"ширина полосы", 10, 50}}),
      Row("VRoll", {{"смещение", 0, 255}}),
      Row("Reverb", {{"задержка", 1, 10000}, {"ст.амп", 22, 255}, {"атака эха", 22, 255}}),
      Row("SinPackSlide", {{"скорость", 1, 255}, {"опорная ч-та", 440, 1760}}),
      Row("BaseDrum", {}),
      Row("Resample", {{"частота,Гц*100", 1, 2550}}),
      Row("Invert", {}),
      Row("Compress", {{"сила", 128, 255}}),
      Row("Compress2", {{"сила", 128, 255}}),
      Harmonics("SinPack2"),
      Harmonics("SSawPack"),
      Row("Vibrato", {{"скорость", 1, 255}, {"глубина", 1, 255}}),
      Row("Shift", {{"смещение, в%", 1, 100}}),
      Row("Roll", {{"смещение, в%", 1, 100}}),
      Row("SetSize", {{"десятых долей сек.", 1, 100}}),
      Row("mam_LS_Filter", {{"filter factor", 1, 255}}),
      Row("mam_HS_Filter", {{"filter factor", 1, 255}}),
      Row("mam_Resonator",
          {{"сотни герц", 1, 221}, {"герц", 1, 100}, {"resonance", 1, 255}, {"decay", 1, 255}}),
      Row("mam_Slew_Compressor", {{"factor", 1, 255}, {"limitation", 1, 255}}),
      Row("mam_Distorter",
          {{"d.f. center", 1, 255}, {"d.f.high", 1, 255}, {"center pt pos", 1, 255}}),
      Row("mam_FM_Operator", {{"op.freq сотни гц", 1, 221},
                              {"op.freq гц", 1, 100},
                              {"amp", 1, 255},
                              {"mod.freq сотни гц", 1, 221},
                              {"mod.freq гц", 1, 100}}),
      Row("mam_HP_Filter", {{"сотни герц", 1, 221}, {"герц", 1, 100}}),
      Row("mam_LP_Filter", {{"сutoff", 127, 256}, {"resonance", 127, 256}}),
      Row("mam_Normalise", {}),
      Row("mam_EasyLoop", {{"smooth", 127, 255}}),
      Row("mam_LP_Filter2", {{"сutoff", 127, 256},
                             {"resonance", 127, 256},
                             {"cutoffSpd", 127, 256},
                             {"cutoffAmp", 127, 256},
                             {"resoSpd", 127, 256},
                             {"resoAmp", 127, 256},
                             {"Phaze", 127, 256}}),
  };
  t.count = kSoundOperationCount;
  return t;
}

constexpr SoundOperationTable kTable = BuildTable();

}  // namespace

// The reference stays valid for the whole run, as do the names, which view string literals.
const SoundOperationTable& SoundOperations() {
  return kTable;
}

const SoundOperationDescriptor* FindSoundOperation(int32_t op) {
  // Both ends are tested before the cast, which would turn a negative number into a huge index.
  // Operation 40 gives nullptr, and SampleStepBody then writes "?40()".
  if (op < 0 || op >= kTable.count) return nullptr;
  return &kTable.rows[size_t(op)];
}

}  // namespace quob
