/*
 * Converts the timeline between its in-memory store and two stored forms, a binary section and the
 * text of C arrays. The Put and Get helpers mirror each other byte by byte, so an offset changed
 * in one must change in its partner too. Writing appends to the caller's string, while reading
 * checks the length before it copies rows or entries. The C arrays reuse the binary entry image
 * and leave out some of its bytes.
 */
#include "timeline/track_forms.h"

#include <cstring>

#include "platform/c_text.h"

namespace quob {

namespace {

// Byte images of the records as stored (little-endian), built field by field.
void PutRow(const OldTrackRow& row, uint8_t* b) {
  b[0] = row.command;
  for (int i = 0; i < 4; ++i) b[1 + i] = row.p[i];
}

void GetRow(const uint8_t* b, OldTrackRow& row) {
  row.command = b[0];
  for (int i = 0; i < 4; ++i) row.p[i] = b[1 + i];
}

void PutCommand(const NewTrackCommand& c, uint8_t* b) {
  b[0] = c.command;
  b[1] = c.unused;
  b[2] = c.durationMinutes;
  b[3] = c.durationSeconds;
  // Low byte first, whatever the host's byte order: 1500 ms is 0x05DC and is stored as DC 05.
  b[4] = static_cast<uint8_t>(c.durationMs & 0xFF);
  b[5] = static_cast<uint8_t>(c.durationMs >> 8);
  for (int i = 0; i < 5; ++i) b[6 + i] = c.p[i];
  b[11] = c.unused2;
}

void GetCommand(const uint8_t* b, NewTrackCommand& c) {
  c.command = b[0];
  c.unused = b[1];
  c.durationMinutes = b[2];
  c.durationSeconds = b[3];
  c.durationMs = static_cast<uint16_t>(b[4] | (b[5] << 8));
  for (int i = 0; i < 5; ++i) c.p[i] = b[6 + i];
  c.unused2 = b[11];
}

void PutEntry(const NewTrackEntry& e, uint8_t* b) {
  b[0] = e.minutes;
  b[1] = e.seconds;
  b[2] = static_cast<uint8_t>(e.ms & 0xFF);
  b[3] = static_cast<uint8_t>(e.ms >> 8);
  b[4] = e.commandCount;
  b[5] = e.unused;
  // The commands start after the 6 header bytes and take 12 bytes each, so 16 of them end at 6 +
  // 192 = 198, where the 64 comment bytes begin and fill the entry up to 262.
  for (int k = 0; k < kNewTrackCommands; ++k) PutCommand(e.commands[k], b + 6 + 12 * k);
  std::memcpy(b + 198, e.comment.data(), e.comment.size());
}

void GetEntry(const uint8_t* b, NewTrackEntry& e) {
  e.minutes = b[0];
  e.seconds = b[1];
  e.ms = static_cast<uint16_t>(b[2] | (b[3] << 8));
  e.commandCount = b[4];
  e.unused = b[5];
  for (int k = 0; k < kNewTrackCommands; ++k) GetCommand(b + 6 + 12 * k, e.commands[k]);
  std::memcpy(e.comment.data(), b + 198, e.comment.size());
}

const uint8_t* Bytes(std::string_view s, size_t at) {
  return reinterpret_cast<const uint8_t*>(s.data()) + at;
}

}  // namespace

// Only ".xm" is matched with its dot: "song.ogg" and "fogg" both give 1, while "axm" gives 0xFF. A
// path shorter than the ending fails the size test first, which keeps the substr start from
// wrapping.
uint8_t MusicTypeOf(std::string_view path) {
  auto endsWith = [&](std::string_view tail) {
    return path.size() >= tail.size() && path.substr(path.size() - tail.size()) == tail;
  };
  if (endsWith(".xm")) return 0;
  if (endsWith("ogg")) return 1;
  if (endsWith("v2m")) return 2;
  return 0xFF;
}

void AppendTrackSection(const TrackStore& t, std::string& out) {
  out += kTrackMarker;
  // Kept as an offset, since the append below may move the string's buffer; the pointer is taken
  // only afterwards.
  const size_t block = out.size();
  // Zero-filling the whole block at once supplies the padding after the rows and the NULs after
  // the music path.
  out.append(kOldTrackBlockBytes + kMusicPathBytes, '\0');
  auto* b = reinterpret_cast<uint8_t*>(out.data()) + block;
  for (int r = 0; r < kOldTrackRows; ++r) PutRow(t.rows[r], b + kOldTrackRowBytes * r);
  const std::string_view music = FieldText(t.musicPath);
  // At most 99 bytes are copied, so the last byte of the field stays NUL even for a path that
  // fills it.
  std::memcpy(b + kOldTrackBlockBytes, music.data(),
              music.size() < kMusicPathBytes ? music.size() : kMusicPathBytes - 1);
  // The old style ends here: a reader tells the styles apart by whether the second marker follows.
  if (t.style != 1) return;
  out += kNewTrackMarker;
  out += static_cast<char>(t.newCount);
  const size_t entries = out.size();
  out.append(kNewTrackEntryBytes * t.newCount, '\0');
  auto* e = reinterpret_cast<uint8_t*>(out.data()) + entries;
  for (int i = 0; i < t.newCount && i < kNewTrackEntries; ++i) {
    PutEntry(t.entries[i], e + kNewTrackEntryBytes * i);
  }
}

// Expects the caller to have found "track_" at `at`, which also keeps the byte count in the first
// error message from wrapping below zero.
FileResult ReadTrackSection(std::string_view bytes, size_t at, TrackStore& t) {
  const size_t block = at + kTrackMarker.size();
  const size_t music = block + kOldTrackBlockBytes;
  const size_t after = music + kMusicPathBytes;
  if (bytes.size() < after) {
    return FileResult::Failure("The timeline block after \"track_\" is cut short: " +
                               std::to_string(bytes.size() - block) + " of its " +
                               std::to_string(kOldTrackBlockBytes + kMusicPathBytes) +
                               " bytes are there.");
  }
  // Only the first 5000 bytes of the 40,000-byte block are read; the padding is skipped unchecked.
  for (int r = 0; r < kOldTrackRows; ++r)
    GetRow(Bytes(bytes, block + kOldTrackRowBytes * r), t.rows[r]);
  CopyToField(UpToNul(bytes.substr(music, kMusicPathBytes)), t.musicPath.data(),
              t.musicPath.size());
  // The type is not stored in the section, so it is derived again from the path.
  t.musicType = MusicTypeOf(FieldText(t.musicPath));
  // `after` is at most the size here, so compare cannot throw; fewer than nine remaining bytes
  // simply compare unequal and mean the old style.
  if (bytes.compare(after, kNewTrackMarker.size(), kNewTrackMarker) != 0) {
    t.style = 0;
    t.newCount = 0;
    return {};
  }
  const size_t countAt = after + kNewTrackMarker.size();
  if (bytes.size() <= countAt) {
    return FileResult::Failure("The new-style timeline has no entry count after \"tracknew_\".");
  }
  const int count = static_cast<uint8_t>(bytes[countAt]);
  const size_t first = countAt + 1;
  // The size is above countAt, so this subtraction cannot wrap. A count of 3 needs 786 bytes; a
  // count of 0 passes with none. The one-byte count never exceeds the 255 entries of the store.
  if (bytes.size() - first < kNewTrackEntryBytes * count) {
    return FileResult::Failure("The new-style timeline is cut short: it announces " +
                               std::to_string(count) + " entries of " +
                               std::to_string(kNewTrackEntryBytes) + " bytes, but only " +
                               std::to_string(bytes.size() - first) + " bytes follow.");
  }
  t.newCount = static_cast<uint8_t>(count);
  for (int i = 0; i < count; ++i)
    GetEntry(Bytes(bytes, first + kNewTrackEntryBytes * i), t.entries[i]);
  // The comment is text of at most 63 characters.
  for (int i = 0; i < count; ++i) t.entries[i].comment.back() = '\0';
  t.style = 1;
  return {};
}

void AppendTrackArrays(const TrackStore& t, std::string& out) {
  out += "unsigned char track_data[]={";
  // The last row is left out and a single 0 closes the array: 999 rows of 5 numbers plus that 0
  // make 4996.
  for (int r = 0; r < kOldTrackRows - 1; ++r) {
    const OldTrackRow& row = t.rows[r];
    AppendNumberComma(out, row.command);
    for (uint8_t p : row.p) AppendNumberComma(out, p);
  }
  out += "0};\n\n";
  out += "unsigned char newtrack_data_count=" + std::to_string(t.newCount) + ";\n\n";
  out += "unsigned char newtrack_data[]={";
  for (int i = 0; i < t.newCount && i < kNewTrackEntries; ++i) {
    uint8_t b[kNewTrackEntryBytes];
    PutEntry(t.entries[i], b);
    // Stops before byte 5, the entry's unused byte. With 11 of the 12 bytes of each command that
    // gives 5 + 16 * 11 = 181 numbers; the comment text is not written.
    for (int k = 0; k < 5; ++k) AppendNumberComma(out, b[k]);
    for (int c = 0; c < kNewTrackCommands; ++c) {
      const uint8_t* cmd = b + 6 + 12 * c;
      for (int k = 0; k < 12; ++k) {
        if (k != 1) AppendNumberComma(out, cmd[k]);
      }
    }
  }
  // C has no empty arrays: without entries the array holds one 0 that the count leaves unread.
  if (t.newCount == 0) out += "0,";
  out += "};\n\n";
}

}  // namespace quob
