// Geometry text and scene layer: any input is read or refused without reading outside it, and
// an accepted text writes a text that reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "scene/geometry_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto store = std::make_unique<quob::SceneStore>();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (quob::ReadGeometryText(*store, text).ok) {
    const std::string written = quob::WriteGeometryText(*store);
    // The text names every field it writes, so any store reads it back the same: no copy of
    // the (large) store is needed.
    static auto again = std::make_unique<quob::SceneStore>();
    if (!quob::ReadGeometryText(*again, written).ok || quob::WriteGeometryText(*again) != written) {
      __builtin_trap();
    }
  }
  store->currentScene = size % quob::kSceneCapacity;
  quob::ReadSceneLayer(*store, text);
  return 0;
}
