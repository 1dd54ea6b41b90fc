/*
 * Converts the saved camera slots to text and back: a marker, then eight integers per slot, with
 * zoom in 64ths and roll in hundredths.
 */
#include "render/camera_text.h"

#include "platform/c_text.h"
#include "platform/comma_values.h"
#include "platform/truncate_int.h"

namespace quob {

namespace {

constexpr std::string_view kMarker = "camera_";

}  // namespace

// The order here must match the one ReadCameraText assigns. Fractions are dropped toward zero: a
// zoom of 1.01465 becomes 64 and reads back as 1, and a centre of -2.7 becomes -2.
std::array<int32_t, kCameraNumberCount> CameraNumbers(const CameraSlot& c) {
  return {TruncateToInt32(c.zoom * 64.0), TruncateToInt32(c.centerX),
          TruncateToInt32(c.centerY),     TruncateToInt32(c.centerZ),
          TruncateToInt32(c.dirX),        TruncateToInt32(c.dirY),
          TruncateToInt32(c.dirZ),        TruncateToInt32(c.roll * 100.0)};
}

void AppendCameraNumbers(const CameraSlot& c, std::string& out) {
  for (int32_t v : CameraNumbers(c)) AppendNumberComma(out, v);
}

std::string WriteCameraText(const CameraStore& cameras) {
  std::string out = "camera_\n";
  for (int i = 0; i < kSavedCameraSlots; ++i) {
    AppendCameraNumbers(cameras.stored[i], out);
    out += '\n';
  }
  return out;
}

int ReadCameraText(std::string_view text, CameraStore& cameras) {
  text = UpToNul(text);
  int read = 0;
  const size_t at = text.find(kMarker);
  if (at != std::string_view::npos) {
    CommaValues in(text, at + kMarker.size());
    for (; read < kSavedCameraSlots; ++read) {
      int32_t v[8];
      bool complete = true;
      for (int k = 0; k < 8 && complete; ++k) complete = in.Next(&v[k]);
      // A slot is assigned after its eight numbers have been read, so a record cut short leaves
      // its slot and the later ones as they were.
      if (!complete) break;
      in.Skip(1);
      CameraSlot& c = cameras.stored[read];
      c.zoom = v[0] / 64.0;
      c.centerX = v[1];
      c.centerY = v[2];
      c.centerZ = v[3];
      c.dirX = v[4];
      c.dirY = v[5];
      c.dirZ = v[6];
      c.roll = v[7] * 0.01;
    }
  }
  // Done even when the marker is missing; the result is then 0 and slot 0 keeps its earlier
  // camera.
  cameras.currentSlot = 0;
  cameras.current = cameras.stored[0];
  return read;
}

}  // namespace quob
