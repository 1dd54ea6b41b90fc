// What the tracker window's buttons do to the tracks, where the window cannot show it: the
// stamped times, the lines of values outside the ranges, the comment's limit.

#include "timeline/track_editing.h"

#include "platform/c_text.h"
#include "player_fixture.h"

namespace quob::test {
namespace {

TEST(TrackEditing, PlayTimesBecomeEntryTimes) {
  const struct {
    double ms;
    int minutes, seconds, msPart;
  } cases[] = {
      {0, 0, 0, 0},     {2500, 0, 2, 500},       {59999.9, 0, 59, 999},
      {60000, 1, 0, 0}, {119999.99, 1, 59, 999}, {754321.5, 12, 34, 321},
  };
  for (const auto& c : cases) {
    const EntryTime t = StampedTime(c.ms);
    EXPECT_EQ(t.minutes, c.minutes) << c.ms;
    EXPECT_EQ(t.seconds, c.seconds) << c.ms;
    EXPECT_EQ(t.ms, c.msPart) << c.ms;
  }
}

TEST(TrackEditing, LinesShowStoredValuesAsTheyAre) {
  OldTrackRow row{20, {1, 2, 255, 0}};
  EXPECT_EQ(OldRowLine(row, 999), " 0999\t?\t1,2,255,0");
  NewTrackEntry e;
  e.minutes = 75;  // a pack may hold any byte
  e.seconds = 61;
  e.ms = 4321;
  EXPECT_EQ(EntryLine(e), "75:61.4321  []");
}

TEST(TrackEditing, CommentsKeep63BytesAndNeverHalfACharacter) {
  NewTrackEntry e;
  SetEntryComment(e, std::string(62, 'a') + "\xc3\xa9" + "b");  // 62 + 2 + 1 bytes
  EXPECT_EQ(FieldText(e.comment), std::string(62, 'a'));
  SetEntryComment(e, std::string(70, 'x'));
  EXPECT_EQ(FieldText(e.comment), std::string(63, 'x'));
  EXPECT_EQ(e.comment[63], '\0');
}

TEST(TrackEditing, DeletingACommandLeavesNoCopyBehindTheLastOne) {
  NewTrackEntry e;
  e.commands[0] = MakeNewTrackCommand(kNewSetScn, {1});
  e.commands[1] = MakeNewTrackCommand(kNewSetCam, {2});
  e.commandCount = 2;
  ASSERT_TRUE(DeleteCommand(e, 0));
  EXPECT_EQ(e.commandCount, 1);
  EXPECT_EQ(e.commands[0].command, kNewSetCam);
  EXPECT_EQ(e.commands[1].command, 0);
  EXPECT_EQ(e.commands[1].p[0], 0);
  EXPECT_FALSE(DeleteCommand(e, 1));
}

using StampTest = PlayerTest;

// With the old style active the new style's clock stands still: the stamp is the time since
// playing started.
TEST_F(StampTest, WithTheOldStyleTheStampIsTheTimeSincePlayingStarted) {
  s().tracks.style = 0;
  Play(PlayMode::kPlayWithMusic);
  FrameAt(1234);
  clock_.Set(kStart + 1300);
  const std::optional<NewEntry> e = EntryToPlace(s(), 99, 99, 9999, "typed");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->time.seconds, 1);
  EXPECT_EQ(e->time.ms, 300);
  EXPECT_EQ(e->comment, " ");
  StopPlaying(s());
  // Without music, the typed time and comment; an invalid time gives nothing.
  EXPECT_FALSE(EntryToPlace(s(), 99, 99, 9999, "typed"));
  const std::optional<NewEntry> typed = EntryToPlace(s(), 1, 2, 3, "typed");
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->time.minutes, 1);
  EXPECT_EQ(typed->comment, "typed");
}

}  // namespace
}  // namespace quob::test
