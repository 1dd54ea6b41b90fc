// Bad input is refused by both devices alike and leaves their state (and GL's) untouched.

#include "gl_fixture.h"
#include "platform/gfx/recording_device.h"
#include "refusal_cases.h"

namespace quob::gfx::test {
namespace {

template <typename D>
void ExpectEveryCaseRefused(D& device) {
  for (const RefusalCase& c : RefusalCases()) {
    SCOPED_TRACE(c.name);
    const DeviceState before = device.state();
    EXPECT_FALSE(c.call(device));
    EXPECT_EQ(device.state(), before);
  }
  // The textures are as creation made them.
  EXPECT_EQ(device.TextureSize(0), 32);
  EXPECT_EQ(device.GetTextureType(0), TextureType::kNormal);
}

TEST_F(GlDeviceTest, BadInputIsRefusedWithoutTouchingGl) {
  ExpectEveryCaseRefused(device());
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(RecordingDevice, RefusesWhatTheOpenGlDeviceRefuses) {
  RecordingDevice device;
  ExpectEveryCaseRefused(device);
}

}  // namespace
}  // namespace quob::gfx::test
