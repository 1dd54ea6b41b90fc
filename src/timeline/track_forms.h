#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/file_io.h"
#include "timeline/track_types.h"

namespace quob {

// The stored forms of the timeline: the binary track section at the end of a pack and the three
// track arrays of the C header.
//
// Pack section: "track_", a 40,000-byte block (the 5000 bytes of the old-style rows, then
// zeros), the music path in 100 zero-filled bytes and, only for the new style, "tracknew_", the
// entry count and the entries of 262 bytes each.
constexpr std::string_view kTrackMarker = "track_";
constexpr std::string_view kNewTrackMarker = "tracknew_";
constexpr size_t kOldTrackBlockBytes = 40000;
constexpr size_t kOldTrackRowBytes = 5;
constexpr size_t kMusicPathBytes = 100;
constexpr size_t kNewTrackEntryBytes = 262;

// 0 for a path ending in ".xm", 1 for "ogg", 2 for "v2m", 0xFF otherwise (exact case).
uint8_t MusicTypeOf(std::string_view path);

void AppendTrackSection(const TrackStore& tracks, std::string& out);

// Reads a track section that starts with "track_" at `at` of `bytes` into `tracks`: both forms,
// the music path and type, and the style (1 when "tracknew_" follows the music path, else 0
// with an empty new-style list). A section cut short is refused; `tracks` must then be dropped.
FileResult ReadTrackSection(std::string_view bytes, size_t at, TrackStore& tracks);

// The header's "track_data" (rows 0..998), "newtrack_data_count" and "newtrack_data" (181
// numbers per entry: no unused command byte).
void AppendTrackArrays(const TrackStore& tracks, std::string& out);

}  // namespace quob
