/*
 * Names the numbers of material and camera records for remarks, and replaces numbers that do not
 * fit the exported header's element type. Both Bring functions turn the record into its integer
 * form, test each number, and write a replacement back through a table of field pointers. The name
 * tables, the pointer tables and the integer forms share the index k, so their orders must agree.
 */
#include "pack/header_ranges.h"

#include <array>

#include "material/material_text.h"
#include "platform/c_text.h"
#include "render/camera_text.h"

namespace quob {

namespace {

constexpr std::array<std::string_view, kMaterialNumberCount> kMaterialNames = {
    "diffuse red",    "diffuse green",   "diffuse blue", "specular red",
    "specular green", "specular blue",   "ambient red",  "ambient green",
    "ambient blue",   "power",           "map texture",  "map depth",
    "stage 1 mode",   "stage 1 texture", "stage 2 mode", "stage 2 texture"};
constexpr std::array<std::string_view, kCameraNumberCount> kCameraNames = {
    "zoom",        "centre x",    "centre y",    "centre z",
    "direction x", "direction y", "direction z", "roll"};

// From here on the line's numbers are the record's byte fields (stage modes and textures).
constexpr int kMaterialByteFieldsFrom = 12;

}  // namespace

// k must lie in 0 to kMaterialNumberCount - 1, since the name table is indexed without a check.
std::string MaterialField(const Material& m, int index, int k) {
  return "material " + std::to_string(index) + " " + QuotedForMessage(FieldText(m.name), 40) +
         ", " + std::string(kMaterialNames[k]);
}

std::string CameraField(int slot, int k) {
  return "camera " + std::to_string(slot) + ", " + std::string(kCameraNames[k]);
}

void BringMaterialIntoHeaderRange(Material& m, int index, std::vector<std::string>* remarks,
                                  const std::array<int32_t, kMaterialNumberCount>* read) {
  std::array<int32_t, kMaterialNumberCount> n = MaterialNumbers(m);
  // The record's own byte fields have already been cut: a 300 from the line is stored as 44, which
  // fits and would go unreported. Testing the number as read brings the remark back. Without
  // `read` the loop does not run.
  for (int k = kMaterialByteFieldsFrom; read && k < kMaterialNumberCount; ++k) n[k] = (*read)[k];
  float* colours[9] = {&m.diffuse.r,  &m.diffuse.g, &m.diffuse.b, &m.specular.r, &m.specular.g,
                       &m.specular.b, &m.ambient.r, &m.ambient.g, &m.ambient.b};
  for (int k = 0; k < kMaterialNumberCount; ++k) {
    // A number that fits is not written back, so a float field keeps the fraction its integer form
    // may have lost.
    if (FitsHeader(HeaderElement::kUnsignedChar, n[k])) continue;
    const int32_t used = CheckedHeaderValue(
        HeaderElement::kUnsignedChar, n[k], [&] { return MaterialField(m, index, k); }, remarks);
    if (k < 9) {
      *colours[k] = static_cast<float>(used) / 64.0f;  // as the material line is read
    } else if (k == 9) {
      m.power = static_cast<float>(used);
    } else if (k == 10) {
      m.map = used;
    } else if (k == 11) {
      m.depth = used;
    }  // the byte fields hold `used` already
  }
}

void BringCameraIntoHeaderRange(CameraSlot& c, int slot, std::vector<std::string>* remarks) {
  const std::array<int32_t, kCameraNumberCount> n = CameraNumbers(c);
  double* fields[8] = {&c.zoom, &c.centerX, &c.centerY, &c.centerZ,
                       &c.dirX, &c.dirY,    &c.dirZ,    &c.roll};
  for (int k = 0; k < kCameraNumberCount; ++k) {
    // Replacements below are scaled back to the record's units: 128 becomes zoom 2.0 and 50
    // becomes roll 0.5, while centre and direction take the number unchanged.
    if (FitsHeader(HeaderElement::kShort, n[k])) continue;
    const int32_t used = CheckedHeaderValue(
        HeaderElement::kShort, n[k], [&] { return CameraField(slot, k); }, remarks);
    // As the camera text is read.
    *fields[k] = k == 0 ? used / 64.0 : (k == 7 ? used * 0.01 : double(used));
  }
}

}  // namespace quob
