/*
 * Runs the file menu commands against a project state whose dialogs and frontend are replaced by
 * recording ones. A test queues the paths a user would pick, runs a command, then checks its
 * result, the files on disk, the state and what was shown. A dialog with no queued path counts as
 * cancelled. The last test leaves the commands aside and checks the byte layout of the recent-pack
 * file directly.
 */
#include <gtest/gtest.h>

#include "files_support.h"
#include "menu/item_file_menu.h"
#include "menu/pack_menu.h"
#include "pack/pack_writer.h"
#include "pack/recent_packs.h"
#include "platform/c_text.h"
#include "scene/geometry_text.h"

namespace quob::test {
namespace {

// Scripted answers, and the AutofocusOff flag seen while each dialog is open.
class WatchingDialogs : public Dialogs {
 public:
  explicit WatchingDialogs(ProjectState& state) : state_(state) {}
  // Holds the queued replies and the record of what was asked; the overrides forward to it, so
  // tests fill and read it directly.
  ScriptedDialogs script;
  std::vector<int> autofocusWhileOpen;
  std::vector<std::string> proposed;

  void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon) override {
    script.ShowMessage(text, caption, icon);
  }
  bool Confirm(std::string_view text, std::string_view caption) override {
    return script.Confirm(text, caption);
  }
  SaveChangesAnswer AskSaveChanges(std::string_view text, std::string_view caption) override {
    return script.AskSaveChanges(text, caption);
  }
  std::optional<std::filesystem::path> OpenFile(const FileFilter& filter,
                                                const std::filesystem::path& folder) override {
    // Read before the script answers, so the list holds the flag as the command set it for the
    // open dialog. The tests compare the flag again after the command has returned.
    autofocusWhileOpen.push_back(state_.flags.autofocusOff);
    return script.OpenFile(filter, folder);
  }
  std::optional<std::filesystem::path> SaveFile(const FileFilter& filter,
                                                const std::filesystem::path& folder,
                                                std::string_view name) override {
    autofocusWhileOpen.push_back(state_.flags.autofocusOff);
    proposed.emplace_back(name);
    return script.SaveFile(filter, folder, name);
  }
  std::optional<Rgb> ChooseColor(Rgb initial) override { return script.ChooseColor(initial); }

 private:
  ProjectState& state_;
};

class FileCommands : public ::testing::Test {
 protected:
  FileCommands() : dialogs(fixture.state()) {
    // The state holds plain pointers to these two members, so the commands reach the recording
    // objects with no further setup in the tests.
    state().services.dialogs = &dialogs;
    state().services.frontend = &frontend;
  }
  ProjectState& state() { return fixture.state(); }
  std::string RecentFile() { return ReadFileBytes(fixture.folder() / "rf.tmp"); }

  // Must stay ahead of dialogs: members are built in the order of declaration, and dialogs takes a
  // reference to this fixture's state in its constructor.
  StateFixture fixture;
  TempFolder folder;
  WatchingDialogs dialogs;
  RecordingFrontend frontend;
};

TEST_F(FileCommands, SaveAsAppendsTheExtensionAndSaveThenWritesWithoutAsking) {
  BuildSampleProject(state());
  EXPECT_FALSE(SavePackCommand(state()));  // no name yet: the dialog was cancelled
  ASSERT_EQ(dialogs.script.filtersAsked.size(), 1u);
  EXPECT_EQ(dialogs.script.filtersAsked[0].pattern, "*.psc");
  EXPECT_EQ(dialogs.script.filtersAsked[0].description, "Quobrastine complex pack");

  // The reply has no extension; the command adds .psc, and the path with the extension is what the
  // state and the window title must show.
  dialogs.script.saveReplies.push_back(folder / "project");
  ASSERT_TRUE(SavePackAsCommand(state()));
  EXPECT_EQ(state().pack.packPath, (folder / "project.psc").string());
  EXPECT_EQ(frontend.titles.back(), "Quobrastine V2.5.4 # " + (folder / "project.psc").string());
  // Without this change a Save that wrote nothing would still pass, because the file from Save As
  // would already match the state.
  state().scenes.scenes[0].objects[0].posX = 77;
  ASSERT_TRUE(SavePackCommand(state()));
  EXPECT_EQ(dialogs.script.filtersAsked.size(), 2u);
  EXPECT_EQ(ReadFileBytes(folder / "project.psc"), WritePackBytes(state()));
  // One entry for the cancelled dialog and one for Save As. The second Save adds none, and the
  // flag is back to 0 at the end.
  EXPECT_EQ(dialogs.autofocusWhileOpen, (std::vector<int>{1, 1}));
  EXPECT_EQ(state().flags.autofocusOff, 0);
}

TEST_F(FileCommands, LoadFromTheDialogUpdatesTheRecentListAndItsFile) {
  BuildSampleProject(state());
  const auto a = folder / "a.psc";
  // Saving first leaves nothing unsaved, so the load goes straight to the file dialog.
  ASSERT_TRUE(SavePackTo(state(), a).ok);
  // The list is full, so the loaded path pushes the others down by one and "four" drops out.
  state().pack.recent = {"one", "two", "three", "four"};
  state().pack.recentCount = 4;
  dialogs.script.openReplies.push_back(a);
  ASSERT_TRUE(LoadPackCommand(state()));
  EXPECT_EQ(state().pack.recent, (std::array<std::string, 4>{a.string(), "one", "two", "three"}));
  const std::string file = RecentFile();
  // Four entries of 100 bytes each and one digit for the count: entry 2 starts at byte 100 and the
  // count is at byte 400. Each entry ends at a zero byte, which is why it can be read as a C
  // string.
  ASSERT_EQ(file.size(), 401u);
  EXPECT_EQ(std::string(file.c_str()), a.string());
  EXPECT_EQ(std::string(file.c_str() + 100), "one");
  EXPECT_EQ(file[400], '4');
  EXPECT_TRUE(frontend.WasRefreshed(Window::kMain));
  EXPECT_EQ(state().undo.counter, 0);  // no undo folder in this fixture: snapshots skipped
}

TEST_F(FileCommands, RecentSlotOneLeavesTheFileAloneAndSlotThreeSwaps) {
  BuildSampleProject(state());
  const auto a = folder / "a.psc";
  ASSERT_TRUE(SavePackTo(state(), a).ok);
  // The same pack stands in entries 1 and 3, so both slots have a real file to load.
  state().pack.recent = {a.string(), "two", a.string(), ""};
  state().pack.recentCount = 3;
  ASSERT_TRUE(OpenRecentPackCommand(state(), 1));
  EXPECT_FALSE(std::filesystem::exists(fixture.folder() / "rf.tmp"));
  // Makes the swap visible: the path from entry 3 must move to entry 1, and "first" must take its
  // place in entry 3.
  state().pack.recent[0] = "first";
  ASSERT_TRUE(OpenRecentPackCommand(state(), 3));
  EXPECT_EQ(state().pack.recent[0], a.string());
  EXPECT_EQ(state().pack.recent[2], "first");
  EXPECT_EQ(RecentFile()[400], '3');
  // Both packs were opened by their stored paths, without a file dialog.
  EXPECT_TRUE(dialogs.script.filtersAsked.empty());
}

TEST_F(FileCommands, RefusedLoadShowsOneMessageAndChangesNothing) {
  BuildSampleProject(state());
  RememberSavedPack(state());  // nothing unsaved: no question before the dialog
  // The text goes from the font name straight to section:geometry_, so the refusal must name
  // section:materials_, the section it did not find.
  WriteFileBytes(folder / "bad.psc", "fontname:[x]\nsection:geometry_\n1,\n");
  state().pack.packPath = "before.psc";
  // The bytes the writer makes from the state serve as a snapshot of the project, which covers
  // what a pack stores without comparing field by field.
  const std::string before = WritePackBytes(state());
  dialogs.script.openReplies.push_back(folder / "bad.psc");
  EXPECT_FALSE(LoadPackCommand(state()));
  ASSERT_EQ(dialogs.script.messages.size(), 1u);
  EXPECT_NE(dialogs.script.messages[0].text.find("section:materials_"), std::string::npos);
  EXPECT_EQ(WritePackBytes(state()), before);
  EXPECT_EQ(state().pack.packPath, "before.psc");
  EXPECT_TRUE(frontend.titles.empty());
  EXPECT_EQ(state().flags.autofocusOff, 0);
}

TEST_F(FileCommands, MergeCancelledChangesNothing) {
  BuildSampleProject(state());
  RememberSavedPack(state());
  const std::string before = WritePackBytes(state());
  // No path is queued, so the file dialog is cancelled, and nothing is unsaved, so no question
  // appears before it either.
  EXPECT_FALSE(MergePacksCommand(state()));
  EXPECT_EQ(WritePackBytes(state()), before);
  EXPECT_TRUE(dialogs.script.messages.empty());
}

TEST_F(FileCommands, StatisticsAndHeaderCommands) {
  StatisticsCommand(state());
  ASSERT_EQ(dialogs.script.messages.size(), 1u);
  EXPECT_EQ(dialogs.script.messages[0].caption, "Statistic");
  dialogs.script.saveReplies.push_back(folder / "out");
  ASSERT_TRUE(MakeHeaderCommand(state()));
  EXPECT_EQ(dialogs.script.filtersAsked.back().pattern, "*.*");
  // The expected opening is exactly 21 characters long. The file keeps the typed name "out", as no
  // extension is added here.
  EXPECT_EQ(ReadFileBytes(folder / "out").substr(0, 21), "unsigned char tdt[]={");
}

TEST_F(FileCommands, SceneLayerSaveAndLoadRestartUndoAndSelectObjectZero) {
  BuildSampleProject(state());
  state().scenes.currentScene = 1;
  dialogs.script.saveReplies.push_back(folder / "layer.psl");
  ASSERT_TRUE(SaveSceneCommand(state()));
  // The layer saved from scene 1 is loaded into scene 0, where object 2 is selected, so the reset
  // of the selection to 0 can be seen.
  state().scenes.currentScene = 0;
  state().scenes.scenes[0].currentObject = 2;
  dialogs.script.openReplies.push_back(folder / "layer.psl");
  ASSERT_TRUE(LoadSceneCommand(state()));
  EXPECT_EQ(state().scenes.scenes[0].objectCount, 4);
  EXPECT_EQ(state().scenes.scenes[0].currentObject, 0);
  // Index 0 is the save dialog and index 1 the load dialog; both commands ran once.
  EXPECT_EQ(dialogs.script.filtersAsked[1].description, "Quobrastine scene layer");
}

TEST_F(FileCommands, MaterialAndTextureFilesRoundTrip) {
  BuildSampleProject(state());
  state().materials.current = 1;
  dialogs.script.saveReplies.push_back(folder / "stone");
  ASSERT_TRUE(SaveMaterialCommand(state()));
  EXPECT_TRUE(std::filesystem::exists(folder / "stone.pmt"));
  // Loading into another record shows that the name "material 1" came from the file.
  state().materials.current = 9;
  dialogs.script.openReplies.push_back(folder / "stone.pmt");
  ASSERT_TRUE(LoadMaterialCommand(state()));
  EXPECT_STREQ(state().materials.records[9].name.data(), "material 1");
  EXPECT_TRUE(frontend.WasRefreshed(Window::kMaterialEditor));

  dialogs.script.saveReplies.push_back(folder / "clouds.ptx");
  ASSERT_TRUE(SaveTextureCommand(state()));
  // "stone" above received its extension, while a name that already ends in .ptx must not receive
  // a second one.
  EXPECT_FALSE(std::filesystem::exists(folder / "clouds.ptx.ptx"));
  state().textures.currentTexture = 5;
  dialogs.script.openReplies.push_back(folder / "clouds.ptx");
  ASSERT_TRUE(LoadTextureCommand(state()));
  EXPECT_EQ(state().textures.currentStage, 3);
  EXPECT_STREQ(state().textures.slots[5].name.data(), "clouds");

  WriteFileBytes(folder / "junk.pmt", "junk");
  dialogs.script.openReplies.push_back(folder / "junk.pmt");
  EXPECT_FALSE(LoadMaterialCommand(state()));
  // The refused file must leave the record as the earlier load set it.
  EXPECT_STREQ(state().materials.records[9].name.data(), "material 1");
}

TEST_F(FileCommands, ChangeFontTakesTheBitmapAndCopiesItIntoTheProgramFolder) {
  // The font has exactly the size the state's bitmap expects; the three-byte file further down is
  // refused and the font name stays.
  std::string font(kFontBitmapBytes, '\x5A');
  WriteFileBytes(folder / "mine.wbmp", font);
  dialogs.script.openReplies.push_back(folder / "mine.wbmp");
  ASSERT_TRUE(ChangeFontCommand(state()));
  EXPECT_STREQ(state().font.fileName.data(), "mine.wbmp");
  EXPECT_EQ(state().font.bitmap[100], 0x5A);
  // The fixture's folder plays the program folder, and the copy keeps the name of the chosen file.
  EXPECT_EQ(ReadFileBytes(fixture.folder() / "mine.wbmp"), font);

  WriteFileBytes(folder / "short.wbmp", "abc");
  dialogs.script.openReplies.push_back(folder / "short.wbmp");
  EXPECT_FALSE(ChangeFontCommand(state()));
  EXPECT_STREQ(state().font.fileName.data(), "mine.wbmp");
}

TEST(RecentPackFile, LongPathsAreLeftOutAndAShortFileGivesAnEmptyList) {
  PackState p;
  // The 150 characters do not fit an entry of 100 bytes, so the path is left out and "c.psc" moves
  // up from index 2 to index 1.
  p.recent = {"a.psc", std::string(150, 'x'), "c.psc", ""};
  p.recentCount = 3;
  const std::string bytes = RecentPackFileBytes(p);
  ASSERT_EQ(bytes.size(), 401u);
  PackState back;
  ReadRecentPackFileBytes(bytes, back);
  EXPECT_EQ(back.recentCount, 2);
  EXPECT_EQ(back.recent[1], "c.psc");
  // The list still holds two entries here, so the count of 0 shows that a short file clears it
  // instead of leaving it as it was.
  ReadRecentPackFileBytes("short", back);
  EXPECT_EQ(back.recentCount, 0);
}

}  // namespace
}  // namespace quob::test
