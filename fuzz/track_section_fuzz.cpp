// The binary track section and the recent-pack file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "pack/recent_packs.h"
#include "timeline/track_forms.h"

// Reads a track section from the first tag found in the input, writes it out if accepted, then
// reads the whole input as a recent-pack file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static auto tracks = std::make_unique<quob::TrackStore>();
  const size_t at = bytes.find("track_");
  // Without the tag, && skips the reader, so npos is never passed as an offset.
  if (at != std::string_view::npos && quob::ReadTrackSection(bytes, at, *tracks).ok) {
    std::string out;
    quob::AppendTrackSection(*tracks, out);
    quob::AppendTrackArrays(*tracks, out);
  }
  quob::PackState pack;
  quob::ReadRecentPackFileBytes(bytes, pack);
  quob::RecentPackFileBytes(pack);
  return 0;
}
