/*
 * Checks the text forms of materials and cameras by writing them, reading them back and comparing
 * either the text or single fields. Both formats hold whole numbers, so colours and zoom are
 * scaled by 64 and roll by 100, and fractions are cut off towards zero. The tests also fix what a
 * reader leaves alone when the text has no name, ends early or lacks its marker.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "material/material_text.h"
#include "platform/c_text.h"
#include "render/camera_text.h"

namespace quob::test {
namespace {

// Specular colour and the second stage keep their defaults, which appear as zeros in the expected
// line.
Material Rock() {
  Material m;
  m.diffuse = {1.0f, 0.5f, 0.0f, 0};
  m.ambient = {0.25f, 0.25f, 0.25f, 0};
  m.power = 40;
  m.map = 3;
  m.depth = 12;
  m.stage1Mode = 7;
  m.stage1Texture = 5;
  CopyToField("rock", m.name.data(), m.name.size());
  return m;
}

TEST(MaterialText, WritesTheDocumentedLineAndReadsItBack) {
  const std::string line = WriteMaterialLine(Rock());
  EXPECT_EQ(line, "64,32,0,0,0,0,16,16,16,40,3,12,7,5,0,0,mname=rock;\n");
  Material back;
  ReadMaterialLine(line, back);
  EXPECT_EQ(WriteMaterialLine(back), line);
  EXPECT_EQ(back.diffuse.g, 0.5f);
  EXPECT_STREQ(back.name.data(), "rock");
}

TEST(MaterialText, OffGridAndNegativeValuesComeBackTruncated) {
  Material m = Rock();
  m.diffuse.r = -0.5f;  // the timeline can make colours negative
  m.specular.g = 0.3f;  // 19.2 on the 1/64 grid
  m.power = 12.9f;
  Material back;
  ReadMaterialLine(WriteMaterialLine(m), back);
  EXPECT_EQ(back.diffuse.r, -0.5f);
  // 0.3 x 64 is 19.2, so 19 is stored and comes back as 19/64, slightly less than was written.
  EXPECT_EQ(back.specular.g, 19.0f / 64.0f);
  EXPECT_EQ(back.power, 12.0f);
}

TEST(MaterialText, LineWithoutNameKeepsTheNameAndStaysOnItsLine) {
  Material m = Rock();
  // The first line has its sixteen numbers but no name. The second offers one, which the reader
  // must not pick up.
  ReadMaterialLine(
      "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,mname=next;\n", m);
  EXPECT_STREQ(m.name.data(), "rock");
  EXPECT_EQ(m.stage2Texture, 16);
  EXPECT_EQ(m.diffuse.r, 1.0f / 64.0f);
}

TEST(MaterialText, LineBreakInANameIsWrittenAsABlank) {
  Material m = Rock();
  CopyToField("two\nlines", m.name.data(), m.name.size());
  const std::string line = WriteMaterialLine(m);
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
  Material back;
  ReadMaterialLine(line, back);
  EXPECT_STREQ(back.name.data(), "two lines");
}

TEST(CameraText, ZoomAndRollAreScaledAndTruncated) {
  CameraStore cams;
  cams.stored[0] = CameraSlot{1.9, -2.9, 3, 4, 5, 6, 0.1234, 1.5};
  // Scaled by 64 this is -0.5, which must be written as 0. Rounding down would give -1.
  cams.stored[1].zoom = -0.5 / 64;
  const std::string text = WriteCameraText(cams);
  EXPECT_EQ(text.substr(0, 8 + 20), "camera_\n96,1,-2,3,4,5,6,12,\n");
  EXPECT_EQ(text.substr(28, 18), "0,0,0,0,0,0,100,0,");
  // One line feed ends the marker and 254 end the camera lines, so the last stored slot, index
  // 254, is not part of the text.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 255);

  CameraStore back;
  back.stored[254].zoom = 7;
  back.currentSlot = 9;
  EXPECT_EQ(ReadCameraText(text, back), 254);
  EXPECT_EQ(back.stored[0].zoom, 1.5);
  EXPECT_DOUBLE_EQ(back.stored[0].roll, 0.12);
  EXPECT_EQ(back.stored[254].zoom, 7);
  // Reading also makes slot 0 current and copies it, so the current centre is 1, the truncated
  // 1.9.
  EXPECT_EQ(back.currentSlot, 0);
  EXPECT_EQ(back.current.centerX, 1);
  EXPECT_EQ(WriteCameraText(back), text);
}

TEST(CameraText, CarriageReturnsReadTheSameAndAShortTextKeepsTheRest) {
  CameraStore cams;
  for (int i = 0; i < 254; ++i) cams.stored[i].centerX = i;
  const std::string text = WriteCameraText(cams);
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  CameraStore a, b;
  ReadCameraText(text, a);
  ReadCameraText(crlf, b);
  EXPECT_EQ(WriteCameraText(a), WriteCameraText(b));

  CameraStore shortRead;
  for (auto& c : shortRead.stored) c.centerX = -1;
  // The match is the start of camera 3, since each line begins with the default zoom of 1 as 64.
  // Adding 1 keeps the line feed, which leaves cameras 0 to 2 complete and a count of 3.
  EXPECT_EQ(ReadCameraText(text.substr(0, text.find("\n64,3,") + 1), shortRead), 3);
  EXPECT_EQ(shortRead.stored[2].centerX, 2);
  EXPECT_EQ(shortRead.stored[3].centerX, -1);

  CameraStore none;
  none.stored[0].centerY = 55;
  // Without the marker nothing is read: the count is 0 and the slots stay as they were.
  EXPECT_EQ(ReadCameraText("no cameras here", none), 0);
  EXPECT_EQ(none.stored[0].centerY, 55);
}

}  // namespace
}  // namespace quob::test
