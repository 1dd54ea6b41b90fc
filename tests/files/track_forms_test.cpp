/*
 * Checks the two written forms of the timeline: the binary section of a pack, which is also read
 * back, and the C arrays, which are only written. The section has an old part of fixed length,
 * 40106 bytes with its marker, and a "tracknew_" part that is present only when style is 1. The
 * tests compare exact sizes, offsets and bytes.
 */
#include "timeline/track_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "files_support.h"

namespace quob::test {
namespace {

// Returns a copy, because the fixture and its state end with this function.
std::unique_ptr<TrackStore> SampleTracks() {
  StateFixture f;
  BuildSampleProject(f.state());
  return std::make_unique<TrackStore>(f.state().tracks);
}

TEST(TrackSection, RoundTripIsByteIdentical) {
  auto t = SampleTracks();
  // Text in front shows that the section is appended, and makes the read start at an offset other
  // than 0.
  std::string bytes = "prefix";
  AppendTrackSection(*t, bytes);
  EXPECT_EQ(bytes.size(), 6 + 6 + 40000 + 100 + 9 + 1 + 2 * 262);
  // Rows are five bytes long, so row 999 starts 5 * 999 bytes after the marker. The length 5 is
  // given because the expected bytes contain NULs.
  EXPECT_EQ(bytes.substr(6 + 6 + 5 * 999, 5), std::string("\x0d\x01\x00\x00\x00", 5));
  auto back = std::make_unique<TrackStore>();
  ASSERT_TRUE(ReadTrackSection(bytes, 6, *back).ok);
  std::string again = "prefix";
  AppendTrackSection(*back, again);
  EXPECT_EQ(again, bytes);
  EXPECT_EQ(back->musicType, 0);
  EXPECT_EQ(back->entries[0].ms, 999);
  EXPECT_EQ(back->entries[0].commands[0].durationMs, 500);
}

TEST(TrackSection, StyleDecidesWhetherTheNewStylePartIsWrittenAndRead) {
  auto t = SampleTracks();
  t->newCount = 0;
  std::string bytes;
  AppendTrackSection(*t, bytes);
  // Without entries the new part is still ten bytes: the nine of the marker and a count of 0.
  EXPECT_EQ(bytes.substr(40106), std::string("tracknew_\0", 10));
  // The target starts with style 0 and two entries, so the read has to set the one and clear the
  // other.
  auto back = SampleTracks();
  back->style = 0;
  ASSERT_TRUE(ReadTrackSection(bytes, 0, *back).ok);
  EXPECT_EQ(back->style, 1);
  EXPECT_EQ(back->newCount, 0);

  // Style wins over the count: two entries exist, yet the old part alone is written.
  t->style = 0;
  t->newCount = 2;
  bytes.clear();
  AppendTrackSection(*t, bytes);
  EXPECT_EQ(bytes.size(), 40106u);
  back = SampleTracks();
  ASSERT_TRUE(ReadTrackSection(bytes, 0, *back).ok);
  EXPECT_EQ(back->style, 0);
  EXPECT_EQ(back->newCount, 0);
}

TEST(TrackSection, CutSectionsAreRefused) {
  auto t = SampleTracks();
  std::string bytes;
  AppendTrackSection(*t, bytes);
  // The cuts fall inside the rows, one byte before the old part ends, after the new marker but
  // before its count, and one byte before the last entry ends. A length of 40106 is missing here
  // because it is a complete old-style section.
  for (size_t keep : {size_t{6 + 100}, size_t{40105}, size_t{40115}, bytes.size() - 1}) {
    auto back = std::make_unique<TrackStore>();
    EXPECT_FALSE(ReadTrackSection(bytes.substr(0, keep), 0, *back).ok) << keep;
  }
}

TEST(TrackSection, MusicTypeFollowsTheExactEnding) {
  // Endings are compared with their case, and 0xFF stands for a path with no known ending, the
  // empty one included.
  const std::pair<const char*, uint8_t> cases[] = {{"song.xm", 0},     {"song.XM", 0xFF},
                                                   {"song.ogg", 1},    {"song.v2m", 2},
                                                   {"song.mp3", 0xFF}, {"", 0xFF}};
  for (const auto& [path, type] : cases) EXPECT_EQ(MusicTypeOf(path), type) << path;
}

TEST(TrackArrays, LeaveOutRow999AndTheUnusedCommandByte) {
  auto t = SampleTracks();
  std::string out;
  AppendTrackArrays(*t, out);
  const std::string oldPart = out.substr(0, out.find("0};\n\n") + 5);
  // Rows 0 to 998 with five values each give 999 * 5 = 4995 commas; the closing 0 has none.
  EXPECT_EQ(std::count(oldPart.begin(), oldPart.end(), ','), 4995);
  EXPECT_EQ(oldPart.find("13,"), std::string::npos);  // row 999's command
  EXPECT_EQ(oldPart.substr(0, 38), "unsigned char track_data[]={1,2,3,4,5,");
  EXPECT_NE(
      out.find("0};\n\nunsigned char newtrack_data_count=2;\n\nunsigned char newtrack_data[]={"),
      std::string::npos);
  const size_t start = out.find("newtrack_data[]={") + 17;
  const std::string entries = out.substr(start, out.size() - start);
  EXPECT_EQ(std::count(entries.begin(), entries.end(), ','), 2 * 181);
  // Entry 0: 0 min, 2 s, 999 ms as two bytes, 1 command; command 0 without its unused byte.
  EXPECT_EQ(entries.substr(0, 38), "0,2,231,3,1,2,0,3,244,1,1,2,3,4,5,0,0,");
  EXPECT_EQ(out.substr(out.size() - 4), "};\n\n");
  // Unlike the old array, this one has no extra 0 before its closing brace.
  EXPECT_NE(out.substr(out.size() - 5, 1), "0");
}

}  // namespace
}  // namespace quob::test
