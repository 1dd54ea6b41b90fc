#pragma once

#include <array>
#include <cstdint>

namespace quob {

constexpr int kOldTrackRows = 1000;
constexpr int kNewTrackEntries = 255;
constexpr int kNewTrackCommands = 16;

// Old-style row: a command of the old-style table and four one-byte parameters.
struct OldTrackRow {
  uint8_t command = 0;
  std::array<uint8_t, 4> p{};
};
static_assert(sizeof(OldTrackRow) == 5);

// New-style command, 12 bytes as stored.
struct NewTrackCommand {
  uint8_t command = 0;
  uint8_t unused = 0;
  uint8_t durationMinutes = 0;
  uint8_t durationSeconds = 0;
  uint16_t durationMs = 0;
  std::array<uint8_t, 5> p{};
  uint8_t unused2 = 0;
};
static_assert(sizeof(NewTrackCommand) == 12);

// New-style entry, 262 bytes as stored.
struct NewTrackEntry {
  uint8_t minutes = 0;
  uint8_t seconds = 0;
  uint16_t ms = 0;
  uint8_t commandCount = 0;
  uint8_t unused = 0;
  std::array<NewTrackCommand, kNewTrackCommands> commands{};
  std::array<char, 64> comment{};
};
static_assert(sizeof(NewTrackEntry) == 262);

struct TrackStore {
  uint8_t style = 1;  // 0 old style, 1 new style
  std::array<OldTrackRow, kOldTrackRows> rows{};
  uint8_t newCount = 0;
  std::array<NewTrackEntry, kNewTrackEntries> entries{};
  std::array<char, 100> musicPath{};
  uint8_t musicType = 0xFF;  // 0 .xm, 1 ogg, 2 v2m, 0xFF unknown
};

}  // namespace quob
