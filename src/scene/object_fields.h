#pragma once

#include <array>
#include <cstdint>

#include "scene/scene_types.h"

namespace quob {

// The numeric fields of a SceneObject, in record order.
enum class ObjectField : uint8_t {
  kPosX,
  kPosY,
  kPosZ,
  kSizeX,
  kSizeY,
  kSizeZ,
  kType,
  kGridColumns,
  kGridRows,
  kRepeatU,
  kRepeatV,
  kMaterial,
  kTexture,
  kBlend,
  kNormalMode,
  kCtrlObject,
  kCtrlMode,
};
constexpr int kObjectFieldCount = 17;

// One row of the object field table: where the field lives, its width and signedness, and the
// range the objects window's wheel keeps it to. The record's two kinds of field are signed
// 16-bit values (positions and sizes) and bytes; exactly one of the two members is set.
struct ObjectFieldInfo {
  ObjectField field;
  const char* name;  // the record field's name
  int16_t SceneObject::*wide;
  uint8_t SceneObject::*narrow;
  int bits;
  bool isSigned;
  int32_t min, max;
  // The mesh builder divides by the grid counts, so an edit never stores 0 there.
  bool zeroRefused;
};
extern const std::array<ObjectFieldInfo, kObjectFieldCount> kObjectFields;

inline const ObjectFieldInfo& FieldInfo(ObjectField f) {
  return kObjectFields[size_t(f)];
}

// The field's value.
int32_t FieldValue(const SceneObject& o, ObjectField f);
// Stores `value` truncated to the field's width (the low 8 or 16 bits).
void SetFieldValue(SceneObject& o, ObjectField f, int32_t value);

// The fields that place an object and give its extent: what the timeline's object slides blend
// and what a camera capture follows (the first three).
inline constexpr std::array<ObjectField, 6> kPlacementFields = {
    ObjectField::kPosX,  ObjectField::kPosY,  ObjectField::kPosZ,
    ObjectField::kSizeX, ObjectField::kSizeY, ObjectField::kSizeZ,
};
inline constexpr std::array<ObjectField, 3> kPositionFields = {
    ObjectField::kPosX, ObjectField::kPosY, ObjectField::kPosZ};
inline constexpr std::array<ObjectField, 3> kSizeFields = {ObjectField::kSizeX, ObjectField::kSizeY,
                                                           ObjectField::kSizeZ};

// The signed 16-bit member of a placement field.
inline int16_t SceneObject::*WideMember(ObjectField f) {
  return FieldInfo(f).wide;
}

}  // namespace quob
