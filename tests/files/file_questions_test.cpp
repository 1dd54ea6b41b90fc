// What the file commands ask before they replace or overwrite something, where their dialogs
// open, and the recent-pack list they leave.

#include <gtest/gtest.h>

#include <tuple>

#include "app/file_dialogs.h"
#include "files_support.h"
#include "menu/item_file_menu.h"
#include "menu/pack_menu.h"
#include "pack/pack_loading.h"
#include "pack/pack_writer.h"
#include "pack/recent_packs.h"
#include "scene/clone_expansion.h"

namespace quob::test {
namespace {

// Shared ground for the tests below: a fresh project, a temporary folder for its files, the
// fixture's own scripted dialogs and a frontend that records status lines.
class FileQuestions : public ::testing::Test {
 protected:
  FileQuestions() { state().services.frontend = &frontend; }
  ProjectState& state() { return fixture.state(); }
  ScriptedDialogs& dialogs() { return fixture.dialogs(); }

  StateFixture fixture;
  TempFolder folder;
  RecordingFrontend frontend;
  NoEffectLoader effects;
};

// --- Unsaved changes -------------------------------------------------------------------------

struct ReplacingCommand {
  const char* name;
  // A plain function pointer, so that commands of the same shape can stand in one table and run
  // through the same test.
  bool (*run)(ProjectState& state);
};
// GoogleTest finds this by argument-dependent lookup and prints the command's name for a
// parameter, where it would otherwise show raw bytes.
void PrintTo(const ReplacingCommand& c, std::ostream* os) {
  *os << c.name;
}

// OpenRecentPackCommand also takes an entry number, so a lambda fixes it at 1. The lambda captures
// nothing and therefore converts to the function pointer.
const ReplacingCommand kReplacing[] = {
    {"LoadPack", &LoadPackCommand},
    {"LoadPackWithoutTextures", &LoadPackWithoutTexturesCommand},
    {"RecentPack", [](ProjectState& s) { return OpenRecentPackCommand(s, 1); }},
    {"MergePacks", &MergePacksCommand},
};

// A saved pack a.psc, changed since, and another pack b.psc that each command would load (from
// the dialog or as recent entry 1).
class UnsavedChanges
    : public FileQuestions,
      public ::testing::WithParamInterface<std::tuple<ReplacingCommand, SaveChangesAnswer>> {
 protected:
  UnsavedChanges() {
    BuildSampleProject(state());
    EXPECT_TRUE(SavePackTo(state(), b).ok);
    state().scenes.scenes[0].objects[0].posX = 1234;
    // Saved after b.psc, so the project carries the name a.psc, which the question has to mention.
    // The two files differ in posX.
    EXPECT_TRUE(SavePackTo(state(), a).ok);
    // The file holds posX 1234 and the state will hold 77, so the bytes of a.psc after the command
    // tell whether it was written.
    saved = ReadFileBytes(a);
    state().scenes.scenes[0].objects[0].posX = 77;  // the change that is not saved
    changed = WritePackBytes(state());
    state().pack.recent = {b.string(), "", "", ""};
    state().pack.recentCount = 1;
    // Answers the file dialog of the commands that open one; the recent command finds the same
    // path in the list instead.
    dialogs().openReplies.push_back(b);
  }
  // The base class, and with it the folder, is complete before these initialisers run, and they
  // run before the constructor body that saves to both paths.
  const std::filesystem::path a = folder / "a.psc";
  const std::filesystem::path b = folder / "b.psc";
  std::string saved, changed;
};

// The answer decides both whether the project is replaced and whether a.psc is written first:
// Cancel does neither, Discard only replaces, and Save does both.
TEST_P(UnsavedChanges, AreAskedForBeforeTheProjectIsReplaced) {
  const auto [command, answer] = GetParam();
  dialogs().saveChangesReplies.push_back(answer);
  const bool done = command.run(state());

  ASSERT_FALSE(dialogs().messages.empty());
  EXPECT_EQ(dialogs().messages[0].text, "Save changes to a.psc?");
  switch (answer) {
    case SaveChangesAnswer::kCancel:
      EXPECT_FALSE(done);
      EXPECT_EQ(WritePackBytes(state()), changed);
      EXPECT_EQ(state().pack.packPath, a.string());
      EXPECT_TRUE(dialogs().filtersAsked.empty());  // no file dialog after Cancel
      EXPECT_EQ(ReadFileBytes(a), saved);
      break;
    case SaveChangesAnswer::kDiscard:
      EXPECT_TRUE(done);
      EXPECT_EQ(state().pack.packPath, b.string());
      EXPECT_EQ(ReadFileBytes(a), saved);
      break;
    case SaveChangesAnswer::kSave:
      EXPECT_TRUE(done);
      EXPECT_EQ(state().pack.packPath, b.string());
      EXPECT_EQ(ReadFileBytes(a), changed);
      break;
  }
}

// Pairs each of the four commands with each of the three answers, which makes twelve cases.
INSTANTIATE_TEST_SUITE_P(Commands, UnsavedChanges,
                         ::testing::Combine(::testing::ValuesIn(kReplacing),
                                            ::testing::Values(SaveChangesAnswer::kSave,
                                                              SaveChangesAnswer::kDiscard,
                                                              SaveChangesAnswer::kCancel)));

TEST_F(FileQuestions, NothingIsAskedWhenThePackWouldBeWrittenAsLoadedOrSaved) {
  // A fresh project, a saved one, and a loaded one whose clones a frame has expanded.
  EXPECT_TRUE(SettleUnsavedChanges(state()));
  BuildSampleProject(state());
  // The sample differs from the fresh project and has not been saved yet, which proves the
  // comparison can see a difference before the checks that expect none.
  EXPECT_TRUE(PackDiffersFromSaved(state()));
  const auto a = folder / "a.psc";
  ASSERT_TRUE(SavePackTo(state(), a).ok);
  EXPECT_FALSE(PackDiffersFromSaved(state()));
  EXPECT_TRUE(SettleUnsavedChanges(state()));

  ASSERT_TRUE(LoadPackFrom(state(), DemoPackPath(), true, effects).ok);
  // Expansion fills in clones in the state, but the pack would still be written as it was loaded,
  // so it must not count as a change.
  ExpandClonesOfCurrentScene(state());
  EXPECT_FALSE(PackDiffersFromSaved(state()));
  EXPECT_TRUE(SettleUnsavedChanges(state()));
  EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(FileQuestions, ComparingChangesNothingOfTheProject) {
  BuildSampleProject(state());
  ExpandClonesOfCurrentScene(state());
  // Working values the texture slot has not received yet.
  state().textures.currentStage = 2;
  const int32_t stored = state().textures.slots[0].stageCount;
  // Copied by value after the expansion, so a comparison that altered the live object would show
  // up against it.
  const SceneObject copy = state().scenes.scenes[0].objects[1];
  // The result does not matter here; the call is made for its possible side effects on the state.
  PackDiffersFromSaved(state());
  EXPECT_EQ(state().textures.slots[0].stageCount, stored);
  EXPECT_EQ(state().textures.currentStage, 2);
  EXPECT_EQ(state().scenes.scenes[0].objects[1], copy);
}

TEST_F(FileQuestions, SavingAnUnnamedProjectFromTheQuestionAsksForAName) {
  BuildSampleProject(state());
  dialogs().saveChangesReplies.push_back(SaveChangesAnswer::kSave);
  // A save that did not happen returns false, as Cancel does, so a caller does not go on to
  // replace the project.
  EXPECT_FALSE(SettleUnsavedChanges(state()));  // the save dialog was cancelled
  EXPECT_EQ(dialogs().messages[0].text, "Save changes to the new pack?");

  // The first answer has been used up, so the second question needs its own, this time with a path
  // for the save dialog.
  dialogs().saveChangesReplies.push_back(SaveChangesAnswer::kSave);
  dialogs().saveReplies.push_back(folder / "named");
  EXPECT_TRUE(SettleUnsavedChanges(state()));
  EXPECT_EQ(ReadFileBytes(folder / "named.psc"), WritePackBytes(state()));
  EXPECT_FALSE(PackDiffersFromSaved(state()));
}

// --- Overwriting -----------------------------------------------------------------------------

struct SaveCommand {
  const char* name;
  bool (*run)(ProjectState& state);
  const char* typed;    // the name typed in the dialog
  const char* written;  // the file that is written
};
void PrintTo(const SaveCommand& c, std::ostream* os) {
  *os << c.name;
}

// The first four commands add their extension to the typed name, so the file in question is not
// the one that was typed. MakeHeader writes the name as it stands.
const SaveCommand kSaves[] = {
    {"SavePackAs", &SavePackAsCommand, "mine", "mine.psc"},
    {"SaveTexture", &SaveTextureCommand, "mine", "mine.ptx"},
    {"SaveScene", &SaveSceneCommand, "mine", "mine.psl"},
    {"SaveMaterial", &SaveMaterialCommand, "mine", "mine.pmt"},
    {"MakeHeader", &MakeHeaderCommand, "mine.h", "mine.h"},
};

class Overwrite : public FileQuestions, public ::testing::WithParamInterface<SaveCommand> {};

TEST_P(Overwrite, AsksAboutTheFileThatIsWritten) {
  const SaveCommand& c = GetParam();
  const auto target = folder / c.written;
  WriteFileBytes(target, "old");

  // "Cancel" at the question opens the dialog again, on the written name; cancelling it there
  // leaves the file alone.
  dialogs().saveReplies.push_back(folder / c.typed);
  // Refuses the replacement. The dialog then opens again, finds no queued path and is cancelled,
  // so the command returns false.
  dialogs().confirmReplies.push_back(false);
  EXPECT_FALSE(c.run(state()));
  EXPECT_EQ(ReadFileBytes(target), "old");
  ASSERT_EQ(dialogs().messages.size(), 1u);
  EXPECT_EQ(dialogs().messages[0].text,
            "\"" + std::string(c.written) + "\" already exists.\nDo you want to replace it?");
  // One dialog for the typed name and one reopened after the refusal.
  EXPECT_EQ(dialogs().filtersAsked.size(), 2u);

  dialogs().saveReplies.push_back(folder / c.typed);
  dialogs().confirmReplies.push_back(true);
  EXPECT_TRUE(c.run(state()));
  EXPECT_NE(ReadFileBytes(target), "old");
  // One question from each run; the successful save adds no message of its own.
  EXPECT_EQ(dialogs().messages.size(), 2u);
}

TEST_P(Overwrite, AsksNothingForANewFile) {
  const SaveCommand& c = GetParam();
  dialogs().saveReplies.push_back(folder / c.typed);
  EXPECT_TRUE(c.run(state()));
  EXPECT_TRUE(std::filesystem::exists(folder / c.written));
  EXPECT_TRUE(dialogs().messages.empty());
  // The status bar says where the file went.
  ASSERT_FALSE(frontend.statusLines.empty());
  // The status line names the written file with its extension, not the typed name.
  EXPECT_EQ(frontend.statusLines.back(), "Saved \"" + (folder / c.written).string() + "\".");
}

INSTANTIATE_TEST_SUITE_P(Commands, Overwrite, ::testing::ValuesIn(kSaves));

// --- Where the dialogs open ------------------------------------------------------------------

TEST_F(FileQuestions, DialogsOpenInThePackFolderOrTheFolderLastUsedForTheirKind) {
  const FileFilter textures{"Quobrastine Texture", "*.ptx"};
  const FileFilter scenes{"Quobrastine scene layer", "*.psl"};
  // With an unnamed project and no dialog used yet there is no folder to suggest, so the path is
  // empty.
  EXPECT_EQ(DialogFolder(state(), textures), std::filesystem::path());

  // Two folders keep the two rules apart: one holds the pack, the other is where a texture file
  // goes.
  TempFolder packs, elsewhere;
  BuildSampleProject(state());
  ASSERT_TRUE(SavePackTo(state(), packs / "a.psc").ok);
  AskOpenFile(state(), textures);  // cancelled: nothing is remembered
  EXPECT_EQ(dialogs().foldersAsked.back(), packs.path());

  // Saving a texture elsewhere makes that folder the one remembered for textures, and the load
  // dialog after it must open there.
  dialogs().saveReplies.push_back(elsewhere / "t");
  ASSERT_TRUE(SaveTextureCommand(state()));
  dialogs().openReplies.push_back(elsewhere / "t.ptx");
  ASSERT_TRUE(LoadTextureCommand(state()));
  EXPECT_EQ(dialogs().foldersAsked.back(), elsewhere.path());
  // No scene dialog has been used, so scene files still start in the pack's folder.
  EXPECT_EQ(DialogFolder(state(), scenes), packs.path());
}

// --- The recent-pack list --------------------------------------------------------------------

TEST_F(FileQuestions, APathTheRecentListHoldsMovesToEntryOne) {
  BuildSampleProject(state());
  const auto a = folder / "a.psc";
  ASSERT_TRUE(SavePackTo(state(), a).ok);
  PackState& p = state().pack;
  // The pack stands in entry 3 of a full list. Moving it to the front shifts "one" and "two" down,
  // while "four" keeps its place and the count stays 4.
  p.recent = {"one", "two", a.string(), "four"};
  p.recentCount = 4;
  dialogs().openReplies.push_back(a);
  ASSERT_TRUE(LoadPackCommand(state()));
  EXPECT_EQ(p.recent, (std::array<std::string, 4>{a.string(), "one", "two", "four"}));
  EXPECT_EQ(p.recentCount, 4);
  const std::string file = ReadFileBytes(fixture.folder() / "rf.tmp");
  ASSERT_EQ(file.size(), 401u);
  // Entries are 100 bytes apart, so the fourth starts at byte 300.
  EXPECT_EQ(std::string(file.c_str() + 300), "four");
  EXPECT_EQ(file[400], '4');
}

TEST_F(FileQuestions, ThePackOfTheCommandLineBecomesEntryOneOnce) {
  BuildSampleProject(state());
  const auto a = folder / "a.psc";
  ASSERT_TRUE(SavePackTo(state(), a).ok);
  PackState& p = state().pack;
  // The same file spelled with an extra "." in its path. It must be recognised as a.psc, so the
  // list ends with two entries instead of three.
  p.recent = {"one", (folder.path() / "." / "a.psc").string(), "", ""};
  p.recentCount = 2;
  ASSERT_TRUE(OpenPackAtStartup(state(), a));
  EXPECT_EQ(p.recent, (std::array<std::string, 4>{a.string(), "one", "", ""}));
  EXPECT_EQ(p.recentCount, 2);

  // A new path keeps the entries that were there.
  const auto b = folder / "b.psc";
  ASSERT_TRUE(SavePackTo(state(), b).ok);
  ASSERT_TRUE(OpenPackAtStartup(state(), b));
  // Here b.psc is new to the list, so the two older entries move down and the count rises from 2
  // to 3.
  EXPECT_EQ(p.recent, (std::array<std::string, 4>{b.string(), a.string(), "one", ""}));
  EXPECT_EQ(p.recentCount, 3);

  // A pack that cannot be loaded leaves the list alone.
  ASSERT_FALSE(OpenPackAtStartup(state(), folder / "missing.psc"));
  // Both the list and the project's path still name b.psc, the last pack that loaded.
  EXPECT_EQ(p.recent[0], b.string());
  EXPECT_EQ(p.packPath, b.string());
}

}  // namespace
}  // namespace quob::test
