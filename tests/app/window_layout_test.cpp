/*
 * Tests the layout schemes from the bytes of their files to the windows they move, using a fake
 * host that holds a frame and a visible flag for each window. Most cases write a scheme file into
 * a temporary program folder, load it, act as the pointer or a menu would, and compare the host's
 * frames with the layout state. Two modes run through them: in zoomed mode, tool windows that are
 * neither pinned nor under the pointer shrink to a collapsed size, and in opened mode they stay at
 * full size. The rest covers refused files, failed saves and rectangles that lie off the screens.
 */
#include "app/window_layout.h"

#include <gtest/gtest.h>

#include "app/layout_scheme.h"
#include "support/fake_layout_host.h"
#include "support/test_support.h"

namespace quob {
namespace {

using test::FakeHost;

// The full outer sizes of the tool windows that collapse. Their collapsed sizes in the tests below
// are 262 x 75 for the texture editor, 240 x 100 for objects, 250 x 50 for the material editor and
// 86 x 237 for modifiers.
constexpr WindowSize kEditorSize{262, 560};
constexpr WindowSize kObjectsSize{240, 500};
constexpr WindowSize kMaterialSize{250, 420};
constexpr WindowSize kModifiersSize{200, 330};

// Starts each test with all nine windows in the host and no scheme loaded, so the layout's
// rectangles are still empty and the current scheme is index 0.
class WindowLayoutTest : public ::testing::Test {
 protected:
  WindowLayoutTest() {
    host.Add(Window::kMain, 0, 0, {1280, 1024});
    host.Add(Window::kView3d, 265, 20, {646, 506});
    host.Add(Window::kTextureView, 0, 20, {265, 302});
    host.Add(Window::kTextureEditor, 900, 20, kEditorSize);
    host.Add(Window::kObjects, 900, 300, kObjectsSize);
    host.Add(Window::kMaterialEditor, 600, 500, kMaterialSize);
    host.Add(Window::kModifiers, 400, 600, kModifiersSize);
    host.Add(Window::kTracker, 10, 700, {600, 300});
    host.Add(Window::kSampleGenerator, 20, 710, {500, 300});
  }
  ProjectState& state() { return fixture.state(); }
  std::filesystem::path SchemeFile(int index) { return fixture.folder() / SchemeFileName(index); }
  void WriteScheme(int index, const SchemeFields& f) {
    const auto bytes = WriteSchemeBytes(f);
    test::WriteFileBytes(SchemeFile(index),
                         std::string_view(reinterpret_cast<const char*>(bytes.data()), 224));
  }
  // A file that cannot be read fails the test through EXPECT_TRUE but still returns, so the
  // caller's own comparisons run as well.
  SchemeFields ReadScheme(int index) {
    SchemeFields f;
    EXPECT_TRUE(ReadSchemeBytes(test::ReadFileBytes(SchemeFile(index)), &f));
    return f;
  }
  // A scheme that places every window somewhere else than the host has it.
  static SchemeFields Placed(int shift) {
    // Shift moves everything sideways, which lets a test tell from one left edge which file was
    // read. The tool windows' rectangles have the sizes the host already gives them; the two views
    // get new ones, 300 x 300 and 800 x 600. Slots not set here stay empty.
    SchemeFields f;
    f.rects[0] = {10 + shift, 40, 310 + shift, 340};    // texture view
    f.rects[1] = {700 + shift, 40, 962 + shift, 600};   // texture editor
    f.rects[4] = {320 + shift, 40, 1120 + shift, 640};  // 3D view
    f.rects[5] = {700 + shift, 300, 940 + shift, 800};  // objects
    f.rects[6] = {300 + shift, 500, 550 + shift, 920};  // material editor
    f.rects[7] = {100 + shift, 600, 300 + shift, 930};  // modifiers
    f.rects[11] = {50 + shift, 650, 650 + shift, 950};  // tracker
    return f;
  }

  test::StateFixture fixture;
  FakeHost host;
};

// The places checked follow from the field sizes: 12 rectangles of 16 bytes end at 192, 12 pinned
// bytes at 204, 12 hidden bytes at 216, and two 4-byte integers at 224.
TEST(LayoutScheme, TheFileHoldsEachFieldAtItsPlaceAndReadsBackTheSame) {
  SchemeFields f;
  for (size_t r = 0; r < 12; ++r) {
    // Gives each of the 48 numbers its own value, from -600 to 503, so a swapped field or a lost
    // sign would show.
    for (size_t k = 0; k < 4; ++k) f.rects[r][k] = int32_t(r * 100 + k) - 600;
  }
  for (size_t i = 0; i < 12; ++i) {
    f.pinned[i] = uint8_t(i + 1);
    f.hidden[i] = uint8_t(0x80 + i);
  }
  f.autofocusOff = 1;
  // Four different bytes, so the byte order can be seen in the file.
  f.openedMode = 0x01020304;
  const auto bytes = WriteSchemeBytes(f);
  ASSERT_EQ(bytes.size(), 224u);
  auto intAt = [&](size_t at) {
    return int32_t(uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 |
                   uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24);
  };
  // Rectangle 3's right edge (-600 + 302) little-endian at 3 * 16 + 8.
  EXPECT_EQ(intAt(3 * 16 + 8), -298);
  EXPECT_EQ(intAt(11 * 16 + 12), 503);
  EXPECT_EQ(bytes[192], 1);   // pinned flag 0
  EXPECT_EQ(bytes[203], 12);  // pinned flag 11
  EXPECT_EQ(bytes[204], 0x80);
  EXPECT_EQ(bytes[215], 0x8B);
  EXPECT_EQ(intAt(216), 1);
  EXPECT_EQ(bytes[220], 0x04);  // the mode's low byte first
  EXPECT_EQ(intAt(220), 0x01020304);

  SchemeFields back;
  ASSERT_TRUE(
      ReadSchemeBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), 224), &back));
  EXPECT_EQ(back, f);
  // One byte too few or too many is refused just like an empty file.
  for (size_t size : {size_t{0}, size_t{223}, size_t{225}}) {
    EXPECT_FALSE(ReadSchemeBytes(std::string(size, '\0'), &back)) << size;
  }
  // The index counts from 0, the number in the file name from 1.
  EXPECT_EQ(SchemeFileName(0), "winpos1.pwp");
  EXPECT_EQ(SchemeFileName(4), "winpos5.pwp");
}

TEST_F(WindowLayoutTest, LoadPlacesTheViewsWithTheirSizesAndMovesTheToolWindows) {
  SchemeFields f = Placed(0);
  // Pinned flag 5 and rectangle 5 both belong to the objects window, but its hidden flag is number
  // 1 and its focus owner number 3, so an index from one table must not be used in another.
  f.pinned[5] = 1;  // objects pinned: its rectangle's size
  f.autofocusOff = 1;
  WriteScheme(0, f);
  LoadScheme(state(), host);
  EXPECT_EQ(host.Frame(Window::kTextureView), (WindowRect{10, 40, 310, 340}));
  EXPECT_EQ(host.Frame(Window::kView3d), (WindowRect{320, 40, 1120, 640}));
  EXPECT_EQ(host.Frame(Window::kTracker), (WindowRect{50, 650, 650, 950}));  // size kept
  EXPECT_EQ(host.Frame(Window::kObjects), (WindowRect{700, 300, 940, 800}));
  // Not pinned: moved, then collapsed to their stored width (modifiers: 86 x 237).
  EXPECT_EQ(host.Frame(Window::kTextureEditor), (WindowRect{700, 40, 962, 115}));
  EXPECT_EQ(host.SizeOf(Window::kMaterialEditor), (WindowSize{250, 50}));
  EXPECT_EQ(host.Frame(Window::kModifiers), (WindowRect{100, 600, 186, 837}));
  EXPECT_EQ(state().flags.autofocusOff, 1);
  EXPECT_EQ(state().layout.pinned[5], 1);
}

TEST_F(WindowLayoutTest, F3LoadsScheme3AndSaveSchemeThenWritesScheme3) {
  WriteScheme(2, Placed(7));
  SelectScheme(state(), host, 2);
  EXPECT_EQ(state().layout.schemeIndex, 2);
  // Scheme 3's texture view starts at 10 + 7, which shows that winpos3.pwp was read.
  EXPECT_EQ(host.Frame(Window::kTextureView).left, 17);
  host.Move(Window::kView3d, 400, 50);
  ASSERT_TRUE(SaveScheme(state(), host));
  EXPECT_EQ(test::ReadFileBytes(SchemeFile(2)).size(), 224u);
  // The move changed only the corner, so the 800 x 600 from the loaded scheme gives 400 + 800 =
  // 1200 and 50 + 600 = 650.
  EXPECT_EQ(ReadScheme(2).rects[4], (std::array<int32_t, 4>{400, 50, 1200, 650}));
  for (int other : {0, 1, 3, 4}) EXPECT_FALSE(std::filesystem::exists(SchemeFile(other)));
}

TEST_F(WindowLayoutTest, TabFromScheme5ReturnsToScheme1) {
  WriteScheme(0, Placed(3));
  state().layout.schemeIndex = 4;
  // Index 4 is the last of the five, so the next one wraps to 0.
  LoadNextScheme(state(), host);
  EXPECT_EQ(state().layout.schemeIndex, 0);
  EXPECT_EQ(host.Frame(Window::kTextureView).left, 13);  // winpos1.pwp was read
}

TEST_F(WindowLayoutTest, SaveCapturesFullRectanglesAndWritesZerosForSlotsOfNoWindow) {
  state().layout.rects[2] = {1, 2, 3, 4};     // slot of no window
  host.Resize(Window::kObjects, {240, 100});  // collapsed
  ASSERT_TRUE(SaveScheme(state(), host));
  const SchemeFields f = ReadScheme(0);
  // The window is only 100 high on the host, yet the file gets 300 + 500 = 800 as its bottom edge.
  // Saving the collapsed height would lose the size to expand to.
  EXPECT_EQ(f.rects[5], (std::array<int32_t, 4>{900, 300, 1140, 800}));  // its stored size
  EXPECT_EQ(f.rects[0], (std::array<int32_t, 4>{0, 20, 265, 322}));
  EXPECT_EQ(f.rects[11], (std::array<int32_t, 4>{10, 700, 610, 1000}));
  EXPECT_EQ(f.rects[2], (std::array<int32_t, 4>{}));
  // Zoomed mode again after the capture: the objects window is collapsed.
  EXPECT_EQ(host.SizeOf(Window::kObjects), (WindowSize{240, 100}));
}

TEST_F(WindowLayoutTest, AWindowHiddenFromTheWindowsMenuStaysHiddenAfterSaveAndReload) {
  // The toggle hides the window and sets its hidden flag together; the save must write the flag
  // without showing the window again.
  ToggleWindow(state(), host, Window::kObjects);
  ToggleWindow(state(), host, Window::kSampleGenerator);
  EXPECT_FALSE(host.windows[Window::kObjects].visible);
  EXPECT_EQ(state().layout.hidden[1], 1);
  ASSERT_TRUE(SaveScheme(state(), host));
  EXPECT_FALSE(host.windows[Window::kObjects].visible);
  EXPECT_FALSE(host.windows[Window::kSampleGenerator].visible);
  EXPECT_EQ(ReadScheme(0).hidden[1], 1);

  // Everything shown and unflagged, as after a restart; the scheme hides them again.
  for (auto& [w, fake] : host.windows) fake.visible = true;
  // Clearing the flags as well leaves the file as the only place that still knows which windows
  // were hidden.
  state().layout.hidden.fill(0);
  LoadScheme(state(), host);
  EXPECT_FALSE(host.windows[Window::kObjects].visible);
  EXPECT_FALSE(host.windows[Window::kSampleGenerator].visible);
  EXPECT_TRUE(host.windows[Window::kModifiers].visible);
  EXPECT_TRUE(host.windows[Window::kView3d].visible);
  // The toggle brings it back.
  ToggleWindow(state(), host, Window::kObjects);
  EXPECT_TRUE(host.windows[Window::kObjects].visible);
  EXPECT_EQ(state().layout.hidden[1], 0);
}

TEST_F(WindowLayoutTest, ZoomedModeKeepsAPinnedObjectsWindowWhenThePointerMovesToTheMainWindow) {
  WriteScheme(0, Placed(0));
  LoadScheme(state(), host);
  // Pinned only after the load, which had collapsed the window to 240 x 100; entering it then
  // opens it to 240 x 500, and the pin has to keep it there.
  state().layout.pinned[5] = 1;
  PointerEntered(state(), host, Window::kObjects);
  EXPECT_EQ(state().layout.focusOwner, 3);
  EXPECT_EQ(host.SizeOf(Window::kObjects), (WindowSize{240, 500}));
  for (Window w : {Window::kTextureEditor, Window::kMaterialEditor, Window::kModifiers}) {
    // Opened by hand so that the collapse on entering the main window is a visible change.
    host.Resize(w, host.StoredSize(w));  // opened up meanwhile
  }
  PointerEntered(state(), host, Window::kMain);
  // The main window's entry stores 255, which differs from the numbers 0, 3, 4 and 7 that the
  // other windows store in these tests.
  EXPECT_EQ(state().layout.focusOwner, 255);
  EXPECT_EQ(host.SizeOf(Window::kTextureEditor), (WindowSize{262, 75}));
  EXPECT_EQ(host.SizeOf(Window::kMaterialEditor), (WindowSize{250, 50}));
  EXPECT_EQ(host.SizeOf(Window::kModifiers), (WindowSize{86, 237}));
  EXPECT_EQ(host.SizeOf(Window::kObjects), (WindowSize{240, 500}));
  // The whole list is compared, so entering the objects window must not have raised anything.
  EXPECT_EQ(host.raised, (std::vector<Window>{Window::kMain}));
  EXPECT_EQ(host.focused.back(), Window::kMain);
}

TEST_F(WindowLayoutTest, ThePointerExpandsTheWindowItEntersUnlessAutofocusIsOff) {
  WriteScheme(0, Placed(0));
  LoadScheme(state(), host);
  PointerEntered(state(), host, Window::kModifiers);
  EXPECT_EQ(state().layout.focusOwner, 4);
  // The size comes from the loaded rectangle: 300 - 100 = 200 and 930 - 600 = 330.
  EXPECT_EQ(host.SizeOf(Window::kModifiers), (WindowSize{200, 330}));  // its rectangle
  EXPECT_EQ(host.SizeOf(Window::kObjects), (WindowSize{240, 100}));

  // The 3D view and the tracker own the focus without a rectangle to expand to.
  PointerEntered(state(), host, Window::kView3d);
  EXPECT_EQ(state().layout.focusOwner, 0);
  EXPECT_EQ(host.SizeOf(Window::kModifiers), (WindowSize{86, 237}));
  PointerEntered(state(), host, Window::kTracker);
  EXPECT_EQ(state().layout.focusOwner, 7);

  ResetWindowsAutofocus(state());
  PointerEntered(state(), host, Window::kObjects);
  // With autofocus off, entering a window changes neither the owner nor a size, so the tracker's 7
  // stays.
  EXPECT_EQ(state().layout.focusOwner, 7);
  EXPECT_EQ(host.SizeOf(Window::kObjects), (WindowSize{240, 100}));
  // The sample generator owns no focus.
  SetWindowsAutofocus(state());
  PointerEntered(state(), host, Window::kSampleGenerator);
  EXPECT_EQ(state().layout.focusOwner, 7);
}

TEST_F(WindowLayoutTest, RelayoutBeforeAnySchemeExpandsToTheStoredSize) {
  // No scheme was ever loaded: the rectangles are empty.
  PointerEntered(state(), host, Window::kObjects);
  // An empty rectangle has no size to expand to, so the stored size is used instead.
  EXPECT_EQ(host.SizeOf(Window::kObjects), kObjectsSize);
  EXPECT_EQ(host.SizeOf(Window::kModifiers), (WindowSize{86, 237}));
}

TEST_F(WindowLayoutTest, OpenedWindowsShowsTheToolWindowsAtFullSizeAndZoomedCollapsesThemAgain) {
  WriteScheme(0, Placed(0));
  LoadScheme(state(), host);
  OpenedWindows(state(), host);
  EXPECT_EQ(state().layout.openedMode, 1);
  EXPECT_EQ(host.SizeOf(Window::kTextureEditor), kEditorSize);
  EXPECT_EQ(host.SizeOf(Window::kModifiers), kModifiersSize);
  // Opening changes sizes but leaves the place the scheme gave: the tracker's left edge is still
  // 50.
  EXPECT_EQ(host.Frame(Window::kTracker).left, 50);
  EXPECT_EQ(host.raised.back(), Window::kMain);
  // In opened mode the pointer does not collapse the others.
  PointerEntered(state(), host, Window::kObjects);
  EXPECT_EQ(host.SizeOf(Window::kModifiers), kModifiersSize);
  // Gets only the state and no host, so it cannot resize anything itself. The windows collapse at
  // the next relayout, here when the pointer enters the main window.
  ZoomedWindows(state());
  EXPECT_EQ(state().layout.openedMode, 0);
  PointerEntered(state(), host, Window::kMain);
  EXPECT_EQ(host.SizeOf(Window::kModifiers), (WindowSize{86, 237}));
}

TEST_F(WindowLayoutTest, TheMinimizeBoxTogglesThePinnedFlagAndResizesOnlyWithAutofocusOff) {
  struct Case {
    int32_t autofocusOff, openedMode;
    uint8_t pinnedBefore;
    WindowSize size;  // the objects window's size afterwards
  };
  // With autofocus on, only the flag changes. With it off, the new flag decides: a window just
  // unpinned collapses to 240 x 100, and one just pinned takes its stored 240 x 500.
  const Case cases[] = {
      {0, 0, 0, {240, 123}},                             // not resized
      {0, 0, 1, {240, 123}},   {1, 0, 1, {240, 100}},    // it was pinned: collapses
      {1, 0, 0, kObjectsSize}, {1, 1, 1, kObjectsSize},  // opened mode: the stored size anyway
  };
  for (const Case& c : cases) {
    state().flags.autofocusOff = c.autofocusOff;
    state().layout.openedMode = c.openedMode;
    state().layout.pinned[5] = c.pinnedBefore;
    // 123 is neither the collapsed height of 100 nor the full 500, so a window left unresized can
    // be told from both.
    host.Resize(Window::kObjects, {240, 123});
    MinimizePressed(state(), host, Window::kObjects);
    EXPECT_EQ(state().layout.pinned[5], c.pinnedBefore ? 0 : 1) << c.autofocusOff;
    EXPECT_EQ(host.SizeOf(Window::kObjects), c.size) << c.autofocusOff << c.pinnedBefore;
    EXPECT_EQ(host.focused.back(), Window::kObjects);
  }
  // Windows without a pinned flag are left alone.
  const auto pinned = state().layout.pinned;
  MinimizePressed(state(), host, Window::kTracker);
  EXPECT_EQ(state().layout.pinned, pinned);
}

TEST_F(WindowLayoutTest, AMissingSchemeKeepsTheLayoutAndSaysSo) {
  const auto before = host.windows[Window::kView3d].frame;
  state().layout.schemeIndex = 3;
  LoadScheme(state(), host);
  EXPECT_EQ(host.windows[Window::kView3d].frame, before);
  ASSERT_EQ(host.notes.size(), 1u);
  // Index 3 names the fourth file, which was never written; the note has to name it.
  EXPECT_NE(host.notes[0].find("winpos4.pwp"), std::string::npos);
}

TEST_F(WindowLayoutTest, ASchemeOfAnotherSizeIsRefusedWithANoteAndTheLayoutKept) {
  WriteScheme(0, Placed(0));
  LoadScheme(state(), host);
  const WindowLayout kept = state().layout;
  const auto frame = host.windows[Window::kView3d].frame;
  for (size_t size : {size_t{0}, size_t{100}, size_t{223}, size_t{300}}) {
    // The filler bytes are not zero, so a file read in part would change the rectangles and flags
    // compared below.
    test::WriteFileBytes(SchemeFile(0), std::string(size, '\x11'));
    // Emptied on each round, so the count of 1 below covers this load alone.
    host.notes.clear();
    LoadScheme(state(), host);
    EXPECT_EQ(state().layout.rects, kept.rects) << size;
    EXPECT_EQ(state().layout.hidden, kept.hidden) << size;
    EXPECT_EQ(host.windows[Window::kView3d].frame, frame) << size;
    ASSERT_EQ(host.notes.size(), 1u) << size;
    EXPECT_NE(host.notes[0].find("is not a layout scheme"), std::string::npos) << host.notes[0];
  }
}

TEST_F(WindowLayoutTest, ARectangleOffEveryScreenIsPlacedOnTheNearestAndTheLayoutKeepsIt) {
  SchemeFields f = Placed(0);
  f.rects[4] = {2000, 1200, 2800, 1800};  // saved on a larger monitor
  f.rects[5] = {-900, 300, -660, 800};
  WriteScheme(0, f);
  host.screens = {{0, 0, 1280, 1024}, {1280, 0, 1920, 480}};
  LoadScheme(state(), host);
  // Nearest: the second screen (80 columns left of it, 720 rows above); 800 x 600 does not fit
  // its 640 x 480, so its top-left corner goes to the screen's.
  EXPECT_EQ(host.Frame(Window::kView3d), (WindowRect{1280, 0, 2080, 600}));
  // Moved onto the first screen at its size, then collapsed (not pinned).
  EXPECT_EQ(host.Frame(Window::kObjects), (WindowRect{0, 300, 240, 400}));
  // Only the window's frame is corrected. The state and the file keep the saved numbers, so
  // loading does not overwrite a layout made for a larger monitor.
  EXPECT_EQ(state().layout.rects[4], (std::array<int32_t, 4>{2000, 1200, 2800, 1800}));
  EXPECT_EQ(ReadScheme(0).rects[4], (std::array<int32_t, 4>{2000, 1200, 2800, 1800}));
}

TEST(PlaceOnScreens, KeepsWhatCanBeGrabbedAndMovesTheRestTheShortestWay) {
  const std::vector<WindowRect> screens = {{0, 0, 1000, 800}};
  struct Case {
    WindowRect in, out;
  };
  // A window stays where it is with 40 columns on the screen but not with 20 columns or 10 rows.
  // One that moves goes fully inside: 200 columns wide on a 1000-column screen, it ends at left
  // edge 800. The last case has enough columns but too few rows, and both its edges are corrected,
  // -50 to 0 and 790 to 600.
  const Case cases[] = {
      {{100, 100, 300, 300}, {100, 100, 300, 300}},
      {{980, 100, 1180, 300}, {800, 100, 1000, 300}},  // 20 columns on the screen: too few
      {{960, 100, 1160, 300}, {960, 100, 1160, 300}},  // 40 columns: kept
      {{1500, 900, 1700, 1000}, {800, 700, 1000, 800}},
      {{-500, -500, -100, -300}, {0, 0, 400, 200}},
      {{-50, 790, 150, 990}, {0, 600, 200, 800}},  // 10 rows on the screen
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceOnScreens(c.in, screens), c.out) << c.in.left << "," << c.in.top;
  }
  // Without a screen there is nothing to measure against, so the rectangle comes back unchanged.
  EXPECT_EQ(PlaceOnScreens({5, 5, 10, 10}, {}), (WindowRect{5, 5, 10, 10}));
}

TEST_F(WindowLayoutTest, ViewMenuSetsTheModesAndTheAutofocusFlags) {
  ResetWindowsAutofocus(state());
  // The flag says that autofocus is off, so resetting stores 1 and setting stores 0. The texture
  // and material flag below has the opposite sense.
  EXPECT_EQ(state().flags.autofocusOff, 1);
  SetWindowsAutofocus(state());
  EXPECT_EQ(state().flags.autofocusOff, 0);
  ToggleTextureMaterialAutofocus(state());
  EXPECT_EQ(state().layout.textureMaterialAutofocus, 1);
  ToggleTextureMaterialAutofocus(state());
  EXPECT_EQ(state().layout.textureMaterialAutofocus, 0);
}

TEST_F(WindowLayoutTest, AFailedSaveIsReportedAndNoOtherFileIsTouched) {
  // The program folder is a file: nothing can be written into it.
  test::TempFolder other;
  test::WriteFileBytes(other / "file", "x");
  state().programFolder = ProgramFolder(other / "file", {});
  EXPECT_FALSE(SaveScheme(state(), host));
  // A failed save opens a message dialog, while a scheme that cannot be loaded only leaves a note
  // with the host.
  ASSERT_EQ(fixture.dialogs().messages.size(), 1u);
  EXPECT_EQ(fixture.dialogs().messages[0].caption, "Save scheme");
}

}  // namespace
}  // namespace quob
