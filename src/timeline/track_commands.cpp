/*
 * Holds the names and field labels of both track command sets and converts new-style times between
 * milliseconds and their stored minutes, seconds and milliseconds. The lookups index constant
 * tables by command number and fall back to a fixed answer outside them.
 */
#include "timeline/track_commands.h"

#include <cstdio>

namespace quob {

namespace {

// The position in the list is the command number, so the order must follow OldTrackCommand. A
// missing name would still compile and leave an empty text at the end.
constexpr std::array<std::string_view, kOldTrackCommandCount> kOldNames = {
    ".......", "SetScn",  "SetCam",  "SldCam", "SldMat", "SldScn", "SldObj",
    "SetSpd",  "StopObj", "StopMat", "CamITp", "MatITp", "CamCap", "PAnim",
};

constexpr std::array<std::string_view, kNewTrackCommandCount> kNewNames = {
    "SetScn",  "SetCam",    "SldCam",    "SldMat",    "SldObj",    "CamCap",
    "SetNorm", "GetSplObj", "SplineObj", "GetSplCam", "SplineCam",
};

constexpr std::string_view kNone = "none:";
constexpr std::string_view kSpeed = "speed (time):";

// Rows follow kNewNames and columns follow the parameters p[0] to p[4]: row 2, SldCam, labels p[2]
// "pathtype:". Rows with kSpeed belong to the commands that use a duration.
const std::array<NewTrackCommandLabels, kNewTrackCommandCount> kNewLabels = {{
    {kNone, {"scn:", kNone, kNone, kNone, kNone}},
    {kNone, {"cam:", kNone, kNone, kNone, kNone}},
    {kSpeed, {"cam1:", "cam2:", "pathtype:", "target type:", kNone}},
    {kSpeed, {"mat1:", "mat2:", "reset:", kNone, kNone}},
    {kSpeed, {"scn_obj:", "obj:", "scn_tgtobj:", "targetobj:", "reset:"}},
    {kNone, {"scn_objcam:", "objcam:", "scn_objtgt:", "objtarget:", kNone}},
    {kNone, {"scene:", "obj:", "normale:", kNone, kNone}},
    {kNone, {"spline:", "spl_scn:", "spl_obj:", kNone, kNone}},
    {kSpeed, {"scn_obj:", "obj:", "spline:", kNone, kNone}},
    {kNone, {"cam1:", "cam2:", "spline:", kNone, kNone}},
    {kSpeed, {"spline:", "beg_segm:", "segm_num:", kNone, kNone}},
}};

// A lasting object, because NewTrackCommandLabelsOf returns a reference to it.
const NewTrackCommandLabels kUnknownLabels = {kNone, {kNone, kNone, kNone, kNone, kNone}};

}  // namespace

std::string_view OldTrackCommandName(int command) {
  return command >= 0 && command < kOldTrackCommandCount ? kOldNames[size_t(command)] : "?";
}

std::string_view NewTrackCommandName(int command) {
  return command >= 0 && command < kNewTrackCommandCount ? kNewNames[size_t(command)] : "?";
}

const NewTrackCommandLabels& NewTrackCommandLabelsOf(int command) {
  return command >= 0 && command < kNewTrackCommandCount ? kNewLabels[size_t(command)]
                                                         : kUnknownLabels;
}

int EntryTimeMs(const NewTrackEntry& entry) {
  // 1 minute, 30 seconds and 500 ms give 90 * 1000 + 500 = 90500.
  return (entry.minutes * 60 + entry.seconds) * 1000 + entry.ms;
}

int DurationMs(const NewTrackCommand& command) {
  return (command.durationMinutes * 60 + command.durationSeconds) * 1000 + command.durationMs;
}

void SetEntryTime(NewTrackEntry& entry, int ms) {
  // The reverse of EntryTimeMs: 90500 splits into 1, 30 and 500. Minutes have one byte and no
  // hours to carry into, so the split is exact from 0 to 15359999 ms.
  entry.minutes = uint8_t(ms / 60000);
  entry.seconds = uint8_t(ms / 1000 % 60);
  entry.ms = uint16_t(ms % 1000);
}

void SetDuration(NewTrackCommand& command, int ms) {
  command.durationMinutes = uint8_t(ms / 60000);
  command.durationSeconds = uint8_t(ms / 1000 % 60);
  command.durationMs = uint16_t(ms % 1000);
}

std::string TrackTimeText(int minutes, int seconds, int ms) {
  // Three ints of up to 11 characters, two separators and the NUL need 36 bytes. The widths are
  // minimums, so larger numbers are not cut.
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d.%04d", minutes, seconds, ms);
  return text;
}

NewTrackCommand MakeNewTrackCommand(NewTrackCommandNumber number, std::initializer_list<int> p,
                                    int durationMs) {
  NewTrackCommand c;
  c.command = number;
  SetDuration(c, durationMs);
  size_t k = 0;
  // The list must not be longer than c.p. Each value keeps its low eight bits, so 256 would become
  // 0.
  for (int v : p) c.p[k++] = uint8_t(v);
  return c;
}

}  // namespace quob
