/*
 * Edits the two track forms in place: a fixed table of old-style rows, and a counted list of
 * new-style entries that each hold a counted list of commands. Inserting and deleting shift the
 * neighbours and blank the slot that falls free, so old contents do not reappear. For a new entry,
 * EntryToPlace first settles the time and comment, and AppendEntry or InsertEntry then stores
 * them. Typed numbers are range-checked at full width before they are narrowed to the stored
 * fields.
 */
#include "timeline/track_editing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/c_text.h"
#include "timeline/player.h"
#include "timeline/track_commands.h"

namespace quob {

namespace {

bool IsRow(int row) {
  return row >= 0 && row < kOldTrackRows;
}

// The bound is the number of entries in use, not the capacity, so the position just past the last
// entry does not count.
bool IsEntry(const TrackStore& tracks, int at) {
  return at >= 0 && at < tracks.newCount;
}

bool InRange(int64_t v, int64_t max) {
  return v >= 0 && v <= max;
}

// A new entry is a blank record: nothing of an entry that held the slot before (its commands,
// its comment) comes back with it.
NewTrackEntry MakeEntry(const NewEntry& placed) {
  NewTrackEntry e;
  e.minutes = uint8_t(placed.time.minutes);
  e.seconds = uint8_t(placed.time.seconds);
  e.ms = uint16_t(placed.time.ms);
  SetEntryComment(e, placed.comment);
  return e;
}

}  // namespace

std::string OldRowLine(const OldTrackRow& row, int number) {
  char text[64];
  // The name is a string_view, which promises no closing NUL, so a temporary string supplies one
  // for %s; it lives until the call has ended.
  std::snprintf(text, sizeof text, " %04d\t%s\t%d,%d,%d,%d", number,
                std::string(OldTrackCommandName(row.command)).c_str(), row.p[0], row.p[1], row.p[2],
                row.p[3]);
  return text;
}

void InsertOldRow(TrackStore& tracks, int row) {
  if (!IsRow(row)) return;
  auto& rows = tracks.rows;
  // Source and target overlap with the target higher up, so the copy must run from the end; from
  // the front it would repeat one row all the way down.
  std::copy_backward(rows.begin() + row, rows.end() - 1, rows.end());
  rows[size_t(row)] = OldTrackRow{};
}

void DeleteOldRow(TrackStore& tracks, int row) {
  if (!IsRow(row)) return;
  auto& rows = tracks.rows;
  // Here the target is lower, so copying from the front is right. On the last row the range is
  // empty.
  std::copy(rows.begin() + row + 1, rows.end(), rows.begin() + row);
  rows.back() = OldTrackRow{};
}

void ClearOldRow(TrackStore& tracks, int row) {
  if (IsRow(row)) tracks.rows[size_t(row)] = OldTrackRow{};
}

void SpreadOldRows(TrackStore& tracks) {
  // Counting down keeps unread rows intact: row 3 goes to 6 before row 1 is written to 2. Counting
  // up, row 1 would overwrite row 2 before it was read. At j = 0 the row is copied onto itself and
  // row 1 is emptied.
  for (int j = kOldTrackRows / 2 - 1; j >= 0; --j) {
    tracks.rows[size_t(2 * j)] = tracks.rows[size_t(j)];
    tracks.rows[size_t(2 * j + 1)] = OldTrackRow{};
  }
}

void SetOldRow(TrackStore& tracks, int row, int command, const std::array<uint8_t, 4>& p) {
  if (!IsRow(row)) return;
  tracks.rows[size_t(row)] = OldTrackRow{uint8_t(command), p};
}

std::string EntryLine(const NewTrackEntry& entry) {
  return TrackTimeText(entry.minutes, entry.seconds, entry.ms) + "  [" +
         std::string(FieldText(entry.comment)) + "]";
}

std::optional<EntryTime> ValidEntryTime(int64_t minutes, int64_t seconds, int64_t ms) {
  if (!InRange(minutes, 59) || !InRange(seconds, 59) || !InRange(ms, 999)) return std::nullopt;
  return EntryTime{int(minutes), int(seconds), int(ms)};
}

EntryTime StampedTime(double t) {
  // The factor is 1 / 60000. A time of 90500.7 gives 1 minute, 30 seconds and 500.7 ms, whose
  // fraction the conversion to int drops.
  const double minutes = std::floor(t * 1.6666666666666667e-05);
  const double seconds = std::floor((t - minutes * 60000) * 0.001);
  const double ms = t - minutes * 60000 - seconds * 1000;
  return EntryTime{int(minutes), int(seconds), int(ms)};
}

std::optional<NewEntry> EntryToPlace(const ProjectState& state, int64_t minutes, int64_t seconds,
                                     int64_t ms, std::string_view comment) {
  // Playing music takes precedence: the typed fields are not even checked, so invalid ones do not
  // stop a stamped entry.
  if (state.player.music.playing) return NewEntry{StampedTime(PlayTime(state)), " "};
  const std::optional<EntryTime> typed = ValidEntryTime(minutes, seconds, ms);
  if (!typed) return std::nullopt;
  return NewEntry{*typed, std::string(comment)};
}

void SetEntryComment(NewTrackEntry& entry, std::string_view comment) {
  // One byte is kept back for the closing NUL.
  const size_t capacity = entry.comment.size() - 1;
  if (comment.size() > capacity) {
    // comment[cut] is the first byte dropped, so the cut is good once that byte begins a
    // character. With 62 plain letters and then a two-byte character, byte 63 is a continuation,
    // so the cut moves back to 62 and the whole character goes.
    size_t cut = capacity;
    // Not inside a character: continuation bytes are 10xxxxxx.
    while (cut > 0 && (uint8_t(comment[cut]) & 0xC0) == 0x80) --cut;
    comment = comment.substr(0, cut);
  }
  CopyToField(comment, entry.comment.data(), entry.comment.size());
}

bool AppendEntry(TrackStore& tracks, const NewEntry& entry) {
  if (tracks.newCount >= kNewTrackEntries) return false;
  tracks.entries[tracks.newCount++] = MakeEntry(entry);
  return true;
}

bool InsertEntry(TrackStore& tracks, int at, const NewEntry& entry) {
  // `at` must be an existing entry, so this cannot add at the end or to an empty list; AppendEntry
  // does that. The check for a full list also guarantees the slot the shift below moves into.
  if (tracks.newCount >= kNewTrackEntries || !IsEntry(tracks, at)) return false;
  auto& e = tracks.entries;
  std::copy_backward(e.begin() + at, e.begin() + tracks.newCount, e.begin() + tracks.newCount + 1);
  e[size_t(at)] = MakeEntry(entry);
  ++tracks.newCount;
  return true;
}

bool DeleteEntry(TrackStore& tracks, int at) {
  if (!IsEntry(tracks, at)) return false;
  auto& e = tracks.entries;
  std::copy(e.begin() + at + 1, e.begin() + tracks.newCount, e.begin() + at);
  --tracks.newCount;
  // After the decrement newCount is the index of the slot just vacated, so the order of these two
  // steps matters.
  e[tracks.newCount] = NewTrackEntry{};
  return true;
}

bool ModifyEntry(TrackStore& tracks, int at, const NewEntry& entry) {
  if (!IsEntry(tracks, at)) return false;
  // Changed in place: unlike a newly made entry, this one keeps its commands, and its position in
  // the list does not follow its new time.
  NewTrackEntry& e = tracks.entries[size_t(at)];
  e.minutes = uint8_t(entry.time.minutes);
  e.seconds = uint8_t(entry.time.seconds);
  e.ms = uint16_t(entry.time.ms);
  SetEntryComment(e, entry.comment);
  return true;
}

void StoreCommandFields(NewTrackCommand& command, const CommandFields& fields) {
  // Each field is judged on its own: 75 seconds is ignored while a valid minute value beside it is
  // still stored.
  if (InRange(fields.durationMinutes, 59))
    command.durationMinutes = uint8_t(fields.durationMinutes);
  if (InRange(fields.durationSeconds, 59))
    command.durationSeconds = uint8_t(fields.durationSeconds);
  if (InRange(fields.durationMs, 999)) command.durationMs = uint16_t(fields.durationMs);
  for (size_t k = 0; k < command.p.size(); ++k) {
    if (InRange(fields.p[k], 255)) command.p[k] = uint8_t(fields.p[k]);
  }
}

bool AppendCommand(NewTrackEntry& entry, int number, const CommandFields& fields) {
  if (entry.commandCount >= kNewTrackCommands) return false;
  NewTrackCommand& c = entry.commands[entry.commandCount++];
  // Blanked before the fields are stored, because StoreCommandFields skips invalid ones and they
  // would otherwise show what the slot held before.
  c = NewTrackCommand{};
  c.command = uint8_t(number);
  StoreCommandFields(c, fields);
  return true;
}

bool DeleteCommand(NewTrackEntry& entry, int at) {
  // A stored count above the capacity is taken as the capacity: with 16 slots, a count of 20 is
  // treated as 16 and becomes 15 after the deletion.
  const int count = std::min<int>(entry.commandCount, kNewTrackCommands);
  if (at < 0 || at >= count) return false;
  auto& c = entry.commands;
  std::copy(c.begin() + at + 1, c.begin() + count, c.begin() + at);
  c[size_t(count - 1)] = NewTrackCommand{};
  entry.commandCount = uint8_t(count - 1);
  return true;
}

}  // namespace quob
