#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "timeline/track_types.h"

namespace quob {

// The old-style command table (a row's byte 0).
enum OldTrackCommand : uint8_t {
  kOldEmpty = 0,
  kOldSetScn = 1,
  kOldSetCam = 2,
  kOldSldCam = 3,
  kOldSldMat = 4,
  kOldSldScn = 5,
  kOldSldObj = 6,
  kOldSetSpd = 7,
  kOldStopObj = 8,
  kOldStopMat = 9,
  kOldCamITp = 10,
  kOldMatITp = 11,
  kOldCamCap = 12,
  kOldPAnim = 13,
};
constexpr int kOldTrackCommandCount = 14;

// The new-style command table (a command's byte 0).
enum NewTrackCommandNumber : uint8_t {
  kNewSetScn = 0,
  kNewSetCam = 1,
  kNewSldCam = 2,
  kNewSldMat = 3,
  kNewSldObj = 4,
  kNewCamCap = 5,
  kNewSetNorm = 6,
  kNewGetSplObj = 7,
  kNewSplineObj = 8,
  kNewGetSplCam = 9,
  kNewSplineCam = 10,
};
constexpr int kNewTrackCommandCount = 11;

// Names as the tracker window shows them; "?" for numbers outside the tables.
std::string_view OldTrackCommandName(int command);
std::string_view NewTrackCommandName(int command);

// The texts shown beside a new-style command's duration row and its five parameter fields
// ("none:" for a field without meaning).
struct NewTrackCommandLabels {
  std::string_view duration;
  std::array<std::string_view, 5> parameters;
};
const NewTrackCommandLabels& NewTrackCommandLabelsOf(int command);

// New-style times in milliseconds: when an entry fires, how long a command slides, and the
// stored minutes, seconds and milliseconds of both.
int EntryTimeMs(const NewTrackEntry& entry);
int DurationMs(const NewTrackCommand& command);
void SetEntryTime(NewTrackEntry& entry, int ms);
void SetDuration(NewTrackCommand& command, int ms);
// "%02d:%02d.%04d" of minutes, seconds and milliseconds: how the tracker shows a time.
std::string TrackTimeText(int minutes, int seconds, int ms);

// A new-style command with its parameters in order (the rest 0) and its duration.
NewTrackCommand MakeNewTrackCommand(NewTrackCommandNumber number, std::initializer_list<int> p,
                                    int durationMs = 0);

}  // namespace quob
