#include "scene/object_fields.h"

#include <gtest/gtest.h>

namespace quob {
namespace {

// Each row reaches its own field of the record, with the width and signedness of that field,
// and stores values cut to it.
TEST(ObjectFields, EachRowReachesItsOwnFieldWithItsWidth) {
  for (int i = 0; i < kObjectFieldCount; ++i) {
    const ObjectFieldInfo& info = kObjectFields[size_t(i)];
    SCOPED_TRACE(info.name);
    EXPECT_EQ(int(info.field), i);
    ASSERT_NE(info.wide == nullptr, info.narrow == nullptr);
    EXPECT_EQ(info.bits, info.wide ? 16 : 8);
    EXPECT_EQ(info.isSigned, info.wide != nullptr);
    EXPECT_LE(info.min, info.max);
    SceneObject o;
    SetFieldValue(o, info.field, 0x12345);
    EXPECT_EQ(FieldValue(o, info.field), info.wide ? 0x2345 : 0x45);
    // Only this field moved.
    for (const ObjectFieldInfo& other : kObjectFields) {
      if (other.field == info.field) continue;
      EXPECT_EQ(FieldValue(o, other.field), 0) << other.name;
    }
  }
  SceneObject o;
  SetFieldValue(o, ObjectField::kPosX, 40000);  // the low 16 bits, signed
  EXPECT_EQ(o.posX, -25536);
  SetFieldValue(o, ObjectField::kGridRows, 300);
  EXPECT_EQ(o.gridRows, 44);
  EXPECT_TRUE(FieldInfo(ObjectField::kGridColumns).zeroRefused);
  EXPECT_FALSE(FieldInfo(ObjectField::kRepeatU).zeroRefused);
}

}  // namespace
}  // namespace quob
