// Material lines and the camera text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "material/material_text.h"
#include "render/camera_text.h"

// Reads the same bytes as a material line, which is written and read back, and as camera text; no
// result is compared.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quob::Material m;
  quob::ReadMaterialLine(text, m);
  quob::Material again;
  quob::ReadMaterialLine(quob::WriteMaterialLine(m), again);
  // Static, so it persists from one input to the next.
  static quob::CameraStore cameras;
  quob::ReadCameraText(text, cameras);
  quob::WriteCameraText(cameras);
  return 0;
}
