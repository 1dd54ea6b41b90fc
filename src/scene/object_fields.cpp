#include "scene/object_fields.h"

namespace quob {

namespace {

using F = ObjectField;
using O = SceneObject;

constexpr ObjectFieldInfo Wide(F f, const char* name, int16_t O::*member, int32_t min,
                               int32_t max) {
  return {f, name, member, nullptr, 16, true, min, max, false};
}
constexpr ObjectFieldInfo Byte(F f, const char* name, uint8_t O::*member, int32_t min, int32_t max,
                               bool zeroRefused = false) {
  return {f, name, nullptr, member, 8, false, min, max, zeroRefused};
}

}  // namespace

// Ranges: positions and sizes as the objects window's wheel keeps them (sizes are shown and
// typed there as values from 0 up), the byte fields as far as their tables or the window go.
const std::array<ObjectFieldInfo, kObjectFieldCount> kObjectFields = {{
    Wide(F::kPosX, "posX", &O::posX, -32000, 32000),
    Wide(F::kPosY, "posY", &O::posY, -32000, 32000),
    Wide(F::kPosZ, "posZ", &O::posZ, -32000, 32000),
    Wide(F::kSizeX, "sizeX", &O::sizeX, 0, 32000),
    Wide(F::kSizeY, "sizeY", &O::sizeY, 0, 32000),
    Wide(F::kSizeZ, "sizeZ", &O::sizeZ, 0, 32000),
    Byte(F::kType, "type", &O::type, 0, kObjectTypeCount - 1),
    Byte(F::kGridColumns, "gridColumns", &O::gridColumns, 1, 255, true),
    Byte(F::kGridRows, "gridRows", &O::gridRows, 1, 255, true),
    Byte(F::kRepeatU, "repeatU", &O::repeatU, 0, 255),
    Byte(F::kRepeatV, "repeatV", &O::repeatV, 0, 255),
    Byte(F::kMaterial, "material", &O::material, 0, 255),
    Byte(F::kTexture, "texture", &O::texture, 0, 254),
    Byte(F::kBlend, "blend", &O::blend, 0, 6),
    Byte(F::kNormalMode, "normalMode", &O::normalMode, 0, 5),
    Byte(F::kCtrlObject, "ctrlObject", &O::ctrlObject, 0, 254),
    Byte(F::kCtrlMode, "ctrlMode", &O::ctrlMode, 0, 2),
}};

int32_t FieldValue(const SceneObject& o, ObjectField f) {
  const ObjectFieldInfo& info = FieldInfo(f);
  return info.wide ? int32_t{o.*info.wide} : int32_t{o.*info.narrow};
}

void SetFieldValue(SceneObject& o, ObjectField f, int32_t value) {
  const ObjectFieldInfo& info = FieldInfo(f);
  // The low bits, as the record's field keeps them.
  if (info.wide) {
    o.*info.wide = int16_t(uint16_t(uint32_t(value)));
  } else {
    o.*info.narrow = uint8_t(uint32_t(value));
  }
}

}  // namespace quob
