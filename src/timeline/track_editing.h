#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/project_state.h"
#include "timeline/track_types.h"

namespace quob {

// What the tracker window does to the two track forms: the old-style rows, the new-style entries
// and their commands, and the lines its lists show. Row, entry and command numbers outside the
// tracks do nothing.

// ---- Old-style rows.

// " 0007\tSetCam\t3,0,0,0": the row number in four digits, the command's name, the parameters.
std::string OldRowLine(const OldTrackRow& row, int number);

// "ins": the rows from `row` to 998 move down one (row 999 is lost) and `row` becomes empty.
void InsertOldRow(TrackStore& tracks, int row);
// "del": the rows after `row` move up one and row 999 becomes empty (on row 999 only that row
// is emptied).
void DeleteOldRow(TrackStore& tracks, int row);
// "clr": the row becomes empty.
void ClearOldRow(TrackStore& tracks, int row);
// "x2": row j moves to row 2j and row 2j + 1 becomes empty, for j from 499 down to 0; rows
// 500 ... 999 are dropped.
void SpreadOldRows(TrackStore& tracks);
// The command combo and the four parameter fields of the selected row.
void SetOldRow(TrackStore& tracks, int row, int command, const std::array<uint8_t, 4>& p);

// ---- New-style entries.

// "01:30.0500  [intro]": the entry's minutes, seconds and milliseconds and its comment.
std::string EntryLine(const NewTrackEntry& entry);

struct EntryTime {
  int minutes = 0, seconds = 0, ms = 0;
};

// The time typed into the entry's three fields when it is one: minutes and seconds 0 ... 59,
// milliseconds 0 ... 999.
std::optional<EntryTime> ValidEntryTime(int64_t minutes, int64_t seconds, int64_t ms);

// A play time in milliseconds as an entry's time, as "add" stamps it.
EntryTime StampedTime(double ms);

// What "add" and "ins" give a new entry: while music plays the time since playing started (a
// single space as its comment, the list's mark of a stamped entry); otherwise the typed time and
// comment, nothing when the typed time is invalid.
struct NewEntry {
  EntryTime time;
  std::string comment;
};
std::optional<NewEntry> EntryToPlace(const ProjectState& state, int64_t minutes, int64_t seconds,
                                     int64_t ms, std::string_view comment);

// The comment field: at most 63 bytes (cut where a character begins), NUL-filled.
void SetEntryComment(NewTrackEntry& entry, std::string_view comment);

// "add": a new entry without commands at the end; false when 255 entries exist.
bool AppendEntry(TrackStore& tracks, const NewEntry& entry);
// "ins": the entries from `at` on move up one and the new entry, without commands, takes `at`;
// false when 255 entries exist or `at` is no entry.
bool InsertEntry(TrackStore& tracks, int at, const NewEntry& entry);
// "del": the entries after `at` move down one; false when `at` is no entry.
bool DeleteEntry(TrackStore& tracks, int at);
// "ok" after "mod": the entry takes the time and comment.
bool ModifyEntry(TrackStore& tracks, int at, const NewEntry& entry);

// ---- The commands of a new-style entry.

// What the command editor's eight fields hold, as typed; each is stored only when valid
// (parameters 0 ... 255, duration minutes and seconds 0 ... 59, milliseconds 0 ... 999).
struct CommandFields {
  int64_t durationMinutes = 0, durationSeconds = 0, durationMs = 0;
  std::array<int64_t, 5> p{};
};

// Stores the valid fields into the command; invalid ones leave what it held.
void StoreCommandFields(NewTrackCommand& command, const CommandFields& fields);

// Command "add": a new command `number` at the end of the entry's list with the valid fields
// (the others 0); false when the entry holds 16 commands.
bool AppendCommand(NewTrackEntry& entry, int number, const CommandFields& fields);
// Command "del": the commands after `at` move down one; false when `at` is no command.
bool DeleteCommand(NewTrackEntry& entry, int at);

}  // namespace quob
