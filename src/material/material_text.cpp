/*
 * Converts a material to one line of sixteen comma-separated integers plus a name, and parses such
 * a line back. The number order in MaterialNumbers and the indices in ReadMaterialLine describe
 * the same layout, so they have to change together. Colours travel as 64ths, so finer steps are
 * lost in a round trip.
 */
#include "material/material_text.h"

#include <algorithm>
#include <iterator>

#include "platform/c_text.h"
#include "platform/truncate_int.h"

namespace quob {

namespace {

constexpr std::string_view kNameKey = "mname=";

// A colour of 0.5 is written as 32, and reading divides by 64 to get 0.5 again.
int32_t Scaled(float c) {
  return TruncateToInt32(double{c} * 64.0);
}

}  // namespace

// The order differs from the struct: specular comes before ambient, and each stage's mode before
// its texture.
std::array<int32_t, kMaterialNumberCount> MaterialNumbers(const Material& m) {
  return {Scaled(m.diffuse.r),
          Scaled(m.diffuse.g),
          Scaled(m.diffuse.b),
          Scaled(m.specular.r),
          Scaled(m.specular.g),
          Scaled(m.specular.b),
          Scaled(m.ambient.r),
          Scaled(m.ambient.g),
          Scaled(m.ambient.b),
          TruncateToInt32(double{m.power}),
          m.map,
          m.depth,
          m.stage1Mode,
          m.stage1Texture,
          m.stage2Mode,
          m.stage2Texture};
}

void AppendMaterialNumbers(const Material& m, std::string& out) {
  for (int32_t v : MaterialNumbers(m)) AppendNumberComma(out, v);
}

std::string WriteMaterialLine(const Material& m) {
  std::string out;
  AppendMaterialNumbers(m, out);
  out += kNameKey;
  // A line break inside the name would end the line early and shift every later material of a
  // pack, so it is written as a blank.
  for (char c : FieldText(m.name)) {
    out += (c == '\n' || c == '\r') ? ' ' : c;
  }
  out += ";\n";
  return out;
}

void ReadMaterialLine(std::string_view text, Material& m,
                      std::array<int32_t, kMaterialNumberCount>* numbers) {
  const std::string_view line = text.substr(0, text.find('\n'));
  int32_t v[16]{};
  size_t pos = 0;
  for (int i = 0; i < 16; ++i) {
    // Each number is sought after the next comma, so trailing text behind a number is skipped. For
    // "64,32" pos goes 0, 3, then 5, the line's end, where it stays for the missing numbers.
    if (i > 0) {
      const size_t comma = FindFrom(line, pos, ",");
      pos = comma == std::string_view::npos ? line.size() : comma + 1;
    }
    v[i] = ParseCInt(line, pos);
  }
  // Copied before the casts below narrow the values: a mode of 300 is stored as 44, but the caller
  // still sees 300.
  if (numbers) std::copy(std::begin(v), std::end(v), numbers->begin());
  auto color = [&](ColorValue& c, int first) {
    c.r = static_cast<float>(v[first]) / 64.0f;
    c.g = static_cast<float>(v[first + 1]) / 64.0f;
    c.b = static_cast<float>(v[first + 2]) / 64.0f;
  };
  color(m.diffuse, 0);
  color(m.specular, 3);
  color(m.ambient, 6);
  m.power = static_cast<float>(v[9]);
  m.map = v[10];
  m.depth = v[11];
  m.stage1Mode = static_cast<uint8_t>(v[12]);
  m.stage1Texture = static_cast<uint8_t>(v[13]);
  m.stage2Mode = static_cast<uint8_t>(v[14]);
  m.stage2Texture = static_cast<uint8_t>(v[15]);

  // The name key is searched for only behind the comma that ends the sixteenth number; a shorter
  // line returns here and keeps the old name.
  const size_t afterLast = FindFrom(line, pos, ",");
  if (afterLast == std::string_view::npos) return;
  const size_t key = FindFrom(line, afterLast, kNameKey);
  if (key == std::string_view::npos) return;
  const size_t start = key + kNameKey.size();
  size_t end = FindFrom(line, start, ";");
  if (end == std::string_view::npos) {
    end = line.size();
    // Drops the CR of a CRLF line end, which would otherwise become part of the name.
    if (end > start && line[end - 1] == '\r') --end;
  }
  CopyToField(UpToNul(line.substr(start, end - start)), m.name.data(), m.name.size());
}

}  // namespace quob
