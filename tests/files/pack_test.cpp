/*
 * Checks that packs survive saving and loading, that odd or damaged packs are handled as promised,
 * and that a save writes what the user made. Most tests build the sample project, turn it into
 * bytes with WritePackBytes or a file, often change those bytes, load them into a project and look
 * at its state, its dialogs and the recording doubles. WritePackBytes writes the state as it
 * stands, while SavePackTo and PackBytesAsSaved first account for generated clone copies and for
 * the texture editor's change mode; several tests rest on that difference. Tests that must tell
 * loaded values from old ones use a second StateFixture or reset the first.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <memory>

#include "files_support.h"
#include "pack/pack_loading.h"
#include "pack/pack_writer.h"
#include "platform/c_text.h"
#include "scene/clone_expansion.h"
#include "scene/geometry_text.h"
#include "scene/object_operations.h"
#include "texture/program_editing.h"

namespace quob::test {
namespace {

// Counts the device textures the engine creates.
class RecordingDeviceTextures : public DeviceTextures {
 public:
  // Slot, type and size of each Create call, in call order, so that a test can search for one
  // exact texture.
  std::vector<std::tuple<int, int32_t, int>> created;
  void Create(int slot, int32_t type, int size) override { created.emplace_back(slot, type, size); }
};

class PackTest : public ::testing::Test {
 protected:
  // Puts the doubles into the services before a test body runs. The state keeps plain pointers to
  // these members, so they must stay at their addresses for the whole test.
  PackTest() {
    state().services.frontend = &frontend;
    state().services.deviceTextures = &devices;
  }
  ProjectState& state() { return fixture.state(); }

  // Uses EXPECT because the ASSERT macros return without a value and so need a void function.
  std::filesystem::path Save(ProjectState& s, const char* name) {
    const auto path = folder / name;
    EXPECT_TRUE(SavePackTo(s, path).ok);
    return path;
  }
  // Loads into the fixture's own state. A test that saved from the same state has to change it in
  // between, or the checks would pass on values that were there already.
  FileResult Load(const std::filesystem::path& path, bool withTextures = true) {
    return LoadPackFrom(state(), path, withTextures, effects);
  }

  StateFixture fixture;
  TempFolder folder;
  RecordingFrontend frontend;
  RecordingDeviceTextures devices;
  NoEffectLoader effects;
};

TEST_F(PackTest, SaveLoadSaveIsByteIdentical) {
  BuildSampleProject(state());
  const auto first = Save(state(), "a.psc");
  // A fresh project, so that equal bytes can only come from what the first file carried.
  StateFixture other;
  ASSERT_TRUE(LoadPackFrom(other.state(), first, true, effects).ok);
  const auto second = folder / "b.psc";
  ASSERT_TRUE(SavePackTo(other.state(), second).ok);
  EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(second));
}

TEST_F(PackTest, ExamplePackSurvivesALoadAndASave) {
  ASSERT_TRUE(Load(DemoPackPath()).ok);
  const auto again = Save(state(), "demo.psc");
  EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(DemoPackPath()));
  EXPECT_GE(state().scenes.scenes[0].objectCount, 10);
}

// Packs pass through editors and tools that write CR LF: the text sections read as their LF
// twin, while the binary timeline block after them is read as it stands.
TEST_F(PackTest, CrLfTextSectionsLoadExactlyAsTheirLfTwin) {
  std::string lf = ReadFileBytes(DemoPackPath());
  // Points at the "t" of "track_", the first byte after the text part. Six bytes further the
  // timeline rows begin, and +3 picks the fourth byte of the first row.
  const size_t binary = lf.find("end\ntrack_") + 4;
  lf[binary + 6 + 3] = '\r';  // a timeline byte that is a CR must stay one
  std::string crlf;
  // Only line ends before the timeline become CR LF; from there on the bytes are appended
  // unchanged, because a CR or LF there is data.
  for (size_t i = 0; i < binary; ++i)
    crlf += lf[i] == '\n' ? std::string("\r\n") : std::string(1, lf[i]);
  crlf += lf.substr(binary);
  WriteFileBytes(folder / "crlf.psc", crlf);
  ASSERT_TRUE(Load(folder / "crlf.psc").ok);
  EXPECT_TRUE(fixture.dialogs().messages.empty());
  // Comparing with lf, which holds the planted CR, shows both that the text was converted and that
  // the timeline byte was not.
  EXPECT_EQ(WritePackBytes(state()), lf);
}

// Materials and cameras reach the player as unsigned char and short: a loaded value outside
// them is used as the player gets it, and named.
TEST_F(PackTest, MaterialAndCameraValuesTheHeaderCannotCarryAreUsedAsThePlayerGetsThem) {
  BuildSampleProject(state());
  std::string bytes = WritePackBytes(state());
  const size_t line = bytes.find("64,32,16,8,0,0,16,16,16,40,1,12,7,1,0,0,mname=material 1;");
  // Character 34 of the line is its fourteenth number. It is replaced before the first number,
  // since turning "64" into "320" moves everything after it by one character. As a byte, 300
  // becomes 300 - 256 = 44.
  bytes.replace(line + 34, 1, "300");  // stage 1 texture
  bytes.replace(line, 2, "320");
  // Replaces "96,10" so that the second number, the centre x, becomes -40000; as a short that
  // wraps to -40000 + 65536 = 25536.
  bytes.replace(bytes.find("96,10,-20,30,"), 5, "96,-40000");
  WriteFileBytes(folder / "r.psc", bytes);
  ASSERT_TRUE(Load(folder / "r.psc").ok);
  EXPECT_EQ(state().materials.records[1].diffuse.r, 1.0f);  // 320 as a byte is 64
  EXPECT_EQ(state().cameras.stored[1].centerX, 25536);
  ASSERT_FALSE(fixture.dialogs().messages.empty());
  // One message has to name all three values, so the checks below search the same text.
  const std::string& m = fixture.dialogs().messages.back().text;
  EXPECT_NE(m.find("material 1 \"material 1\", diffuse red: the value 320 does not fit the "
                   "exported byte; 64 is used, as in the player."),
            std::string::npos)
      << m;
  EXPECT_NE(m.find("camera 1, centre x: the value -40000 does not fit the exported short; 25536"),
            std::string::npos)
      << m;
  EXPECT_EQ(state().materials.records[1].stage1Texture, 44);
  EXPECT_NE(m.find("material 1 \"material 1\", stage 1 texture: the value 300 does not fit the "
                   "exported byte; 44 is used"),
            std::string::npos)
      << m;
}

TEST_F(PackTest, ACancelledRegenerationStopsAtTheNextStepAndNamesTheTexturesLeftShort) {
  BuildSampleProject(state());
  const auto path = Save(state(), "c.psc");
  StateFixture other;
  Frontend* previous = other.state().services.frontend;
  CancellingFrontend cancelling(other.state(), 1);
  other.state().services.frontend = &cancelling;
  // A cancelled regeneration still counts as a successful load; only the textures are left short.
  ASSERT_TRUE(LoadPackFrom(other.state(), path, true, effects).ok);
  // The first texture stopped after its first step, the others before theirs.
  ASSERT_GE(cancelling.reports.size(), 2u);
  EXPECT_EQ(cancelling.reports[0][1], 1);
  bool named = false;
  for (const auto& m : other.dialogs().messages) {
    // Comparing with 0 asks for a message that begins with this sentence; the texture names after
    // it are left open.
    named = named || m.text.find(
                         "The regeneration was cancelled. These textures show only the "
                         "steps made before: ") == 0;
  }
  EXPECT_TRUE(named);
  // The cancelling frontend is destroyed before the project, as it was declared later, so the
  // project must not keep a pointer to it.
  other.state().services.frontend = previous;
}

TEST_F(PackTest, UnknownCommandsAreNamedWithFileSlotStepAndText) {
  BuildSampleProject(state());
  std::string bytes = WritePackBytes(state());
  // The new name has the same length and the arguments stay, so only the lookup of the command can
  // go wrong.
  bytes.replace(bytes.find("Blur(1,0);"), 4, "Blyr");
  WriteFileBytes(folder / "u.psc", bytes);
  ASSERT_TRUE(Load(folder / "u.psc").ok);
  ASSERT_FALSE(fixture.dialogs().messages.empty());
  const std::string& m = fixture.dialogs().messages[0].text;
  // The part before the first colon is the heading with the file's path. An unknown command is
  // reported and the pack still loads.
  EXPECT_EQ(m.substr(0, m.find(':')), "unknown command in \"" + (folder / "u.psc").string() + "\"");
  EXPECT_NE(m.find(", step "), std::string::npos) << m;
  EXPECT_NE(m.find("\"Blyr(1,0);\""), std::string::npos) << m;
}

TEST_F(PackTest, LayoutStartsWithTheFontAndSectionMarkers) {
  BuildSampleProject(state());
  const std::string bytes = WritePackBytes(state());
  // The two lines are 22 and 18 characters long with their line ends, 40 in all, so nothing may
  // stand before or between them.
  EXPECT_EQ(bytes.substr(0, 40), "fontname:[micra.wbmp]\nsection:geometry_\n");
  EXPECT_NE(
      bytes.find(
          "\nsection:materials_\n64,32,16,8,0,0,16,16,16,40,1,12,7,1,0,0,mname=material 0;\n"),
      std::string::npos);
  EXPECT_NE(bytes.find("mname=;\nsection:rendersettings_\ncamera_\n64,"), std::string::npos);
  EXPECT_NE(bytes.find("section:texturedata_\n3,texture generation log\ntsize=64;"),
            std::string::npos);
  const size_t track = bytes.find("track_");
  // The five characters before the timeline marker close the text part. The CR LF test above finds
  // the start of the binary block by the same "end" line.
  EXPECT_EQ(bytes.substr(track - 5, 5), "\nend\n");
}

TEST_F(PackTest, TextureSlotsAreRestoredUpTo249Only) {
  BuildSampleProject(state());
  TextureStore& t = state().textures;
  // 249 is the last slot a load restores, 250 the first it leaves out. 253 shows that the file
  // still carries the higher slots.
  for (int s : {249, 250, 253}) {
    t.slots[s] = t.slots[1];
    CopyToField("slot " + std::to_string(s), t.slots[s].name.data(), 100);
  }
  const auto path = Save(state(), "a.psc");
  EXPECT_NE(ReadFileBytes(path).find("tname=slot 253;"), std::string::npos);
  StateFixture other;
  ProjectState& o = other.state();
  // Slot 250 of the target gets a name and a stage count of its own. After the load the name is
  // still there, but the count is back to 1, which means no steps.
  TextureSlot& old = o.textures.slots[250];
  CopyToField("kept", old.name.data(), 100);
  old.stageCount = 2;
  ASSERT_TRUE(LoadPackFrom(o, path, true, effects).ok);
  EXPECT_STREQ(o.textures.slots[249].name.data(), "slot 249");
  EXPECT_EQ(o.textures.slots[249].stageCount, 2);
  EXPECT_STREQ(o.textures.slots[250].name.data(), "kept");
  EXPECT_EQ(o.textures.slots[250].stageCount, 1);
}

TEST_F(PackTest, HeaderOnlyTextureSurvivesByItsHeader) {
  BuildSampleProject(state());
  const auto path = Save(state(), "a.psc");
  // Clears the sample from the project, so that the values checked below must come from the file.
  ApplyStartupDefaults(state());
  ASSERT_TRUE(Load(path).ok);
  const TextureSlot& slot = state().textures.slots[2];
  EXPECT_STREQ(slot.name.data(), "header only");
  EXPECT_EQ(slot.storedSize, 128);
  EXPECT_EQ(slot.type, kTextureDmap);
  EXPECT_EQ(slot.stageCount, 1);
  // Even without a step to run, the load creates the device texture with the type and size from
  // the header.
  EXPECT_NE(std::find(devices.created.begin(), devices.created.end(),
                      std::make_tuple(2, int32_t{kTextureDmap}, 128)),
            devices.created.end());
  // "blend" holds "end": the record after it still reads.
  EXPECT_STREQ(state().textures.slots[1].name.data(), "blend");
  EXPECT_EQ(state().textures.slots[1].stageCount, 2);
  EXPECT_EQ(state().textures.slots[0].program[2].text[1], 'b');
}

TEST_F(PackTest, LoadReplacesTheFontNameAndKeepsEffectsAndTheTimelineWithoutTrack) {
  BuildSampleProject(state());
  CopyToField("f.wbmp", state().font.fileName.data(), 100);
  std::string bytes = WritePackBytes(state());
  // Removes the timeline with its marker. A pack without the section loads, while one that ends
  // inside the section is refused, as the CutInTrack case shows.
  bytes.resize(bytes.find("track_"));
  WriteFileBytes(folder / "notrack.psc", bytes);

  StateFixture other;
  ProjectState& o = other.state();
  // Longer than "f.wbmp", so a copy that failed to end the new name would leave the tail of the
  // old one visible.
  CopyToField("a-much-longer-font-name.wbmp", o.font.fileName.data(), 100);
  // These values are set only in the target project. Finding them after the load proves that the
  // pack left them alone.
  o.scenes.scenes[0].effects[1] = 4;
  o.tracks.rows[3].command = 9;
  o.tracks.style = 0;
  ASSERT_TRUE(LoadPackFrom(o, folder / "notrack.psc", true, effects).ok);
  EXPECT_STREQ(o.font.fileName.data(), "f.wbmp");
  EXPECT_EQ(o.scenes.scenes[0].effects[1], 4);
  EXPECT_EQ(o.tracks.rows[3].command, 9);
  EXPECT_EQ(o.tracks.style, 0);
  // The font file is missing: the load goes on and says so.
  ASSERT_EQ(other.dialogs().messages.size(), 1u);
  EXPECT_NE(other.dialogs().messages[0].text.find("f.wbmp"), std::string::npos);
}

// Object 1 of scene `scene` becomes the copy of object 0 (a line along x); object 1 was the
// user's own object before.
void MakeObjectOneACopy(ProjectState& s, int scene) {
  // One copy at a distance of 64 along x: expanding writes it into slot 1, over the object there.
  s.scenes.scenes[scene].clones[0] = CloneSettings{kCloneLineX, 1, 64, 0};
}

// Draws scene `scene` as far as the clones go: the renderer expands them before it draws.
void ExpandScene(ProjectState& s, int scene) {
  // The expansion works on the current scene, so the scene is switched for the call and switched
  // back afterwards.
  const uint8_t current = s.scenes.currentScene;
  s.scenes.currentScene = uint8_t(scene);
  ExpandClonesOfCurrentScene(s);
  s.scenes.currentScene = current;
}

TEST_F(PackTest, SavingWritesCloneCopiesAsTheUserMadeThemInEveryDrawnScene) {
  BuildSampleProject(state());
  MakeObjectOneACopy(state(), 0);
  MakeObjectOneACopy(state(), 1);
  // The bytes before any expansion, with the user's own object 1 in both scenes; the save further
  // down has to reproduce them.
  const std::string made = WritePackBytes(state());
  ExpandScene(state(), 1);
  ExpandScene(state(), 0);
  // A second expansion of the same scene must not take the generated copy in slot 1 for the user's
  // object and remember that instead.
  ExpandScene(state(), 0);
  const Scene& s = state().scenes.scenes[0];
  // Taken by value, because it is compared with the slot again after the save.
  const SceneObject generated = s.objects[1];
  ASSERT_EQ(generated.posX, s.objects[0].posX + 64);
  // WritePackBytes shows the generated copies. Without this check the test would also pass if the
  // expansion had changed nothing.
  ASSERT_NE(WritePackBytes(state()), made);

  EXPECT_EQ(ReadFileBytes(Save(state(), "a.psc")), made);
  // Saving changes nothing: the copies are still there for the next frame.
  EXPECT_EQ(s.objects[1], generated);
  EXPECT_EQ(state().scenes.scenes[1].objects[1].posX,
            state().scenes.scenes[1].objects[0].posX + 64);
}

TEST_F(PackTest, ACopySlotChangedAfterTheExpansionIsSavedAsItIs) {
  BuildSampleProject(state());
  MakeObjectOneACopy(state(), 0);
  ExpandScene(state(), 0);
  Scene& s = state().scenes.scenes[0];
  // One differing field is enough: the slot then counts as the user's work, and the save must not
  // put the object from before the expansion back over it.
  s.objects[1].sizeY = 17;  // no longer the generated copy
  const std::string bytes = WritePackBytes(state());
  EXPECT_EQ(ReadFileBytes(Save(state(), "a.psc")), bytes);
}

// Edits that move objects to other slots put the copies back first, so that the records of what
// the user made never land on another object.
TEST_F(PackTest, ObjectsMovedAfterTheExpansionSaveAsTheUserMadeThem) {
  BuildSampleProject(state());
  Scene& s = state().scenes.scenes[1];
  s.clones[1] = CloneSettings{kCloneLineX, 1, 64, 0};  // object 2 becomes a copy of object 1
  // The twin gets the same clone setting and the same delete but is not expanded, so it holds what
  // the user made and serves as the reference.
  StateFixture plain;
  BuildSampleProject(plain.state());
  plain.state().scenes.scenes[1].clones[1] = s.clones[1];
  for (ProjectState* p : {&state(), &plain.state()}) {
    p->scenes.currentScene = 1;
    p->scenes.scenes[1].currentObject = 0;
  }
  ExpandScene(state(), 1);
  DeleteObject(state());  // the source moves to slot 0, its copy to slot 1
  DeleteObject(plain.state());
  // Expanding again after the delete checks that the kept records follow the objects to their new
  // slots.
  ExpandScene(state(), 1);
  EXPECT_EQ(PackBytesAsSaved(state()), PackBytesAsSaved(plain.state()));
}

TEST_F(PackTest, LoadRefreshesTitlesWindowsProgressAndRestartsUndo) {
  BuildSampleProject(state());
  const auto path = Save(state(), "a.psc");
  // Assigning a new value drops earlier recordings and keeps the object's address, which the
  // services point to.
  frontend = RecordingFrontend{};
  ASSERT_TRUE(Load(path).ok);
  EXPECT_EQ(frontend.titles.back(), "Quobrastine V2.5.4 # " + path.string());
  for (Window w : {Window::kMain, Window::kObjects, Window::kModifiers, Window::kMaterialEditor,
                   Window::kTracker, Window::kTextureEditor}) {
    EXPECT_TRUE(frontend.WasRefreshed(w)) << int(w);
  }
  // Two textures have steps, slots 0 and 1; slot 2 is a header only. Progress therefore ends at 2
  // of 2, and the redraws are 2 + 1 = 3.
  EXPECT_EQ(frontend.progress.back(), std::make_pair(2, 2));
  // A view on screen is redrawn after each texture and once at the end; no program here needs
  // a frame of its own, so a load without a view draws none.
  EXPECT_EQ(frontend.shownRedraws, 3);
  EXPECT_EQ(frontend.redraws, 0);
  EXPECT_EQ(state().textures.currentTexture, 1);
  EXPECT_EQ(frontend.textureViewShows, 1);  // the texture view shows the slot that stays current
  EXPECT_TRUE(state().pack.packHasName);
}

TEST_F(PackTest, LoadWithoutTexturesKeepsEveryTextureSlot) {
  BuildSampleProject(state());
  const auto path = Save(state(), "a.psc");
  StateFixture other;
  ProjectState& o = other.state();
  // A name the sample does not use for slot 0. The scene and track counts checked after the load
  // show that the other sections were read.
  CopyToField("mine", o.textures.slots[0].name.data(), 100);
  o.textures.slots[0].stageCount = 1;
  ASSERT_TRUE(LoadPackFrom(o, path, false, effects).ok);
  EXPECT_STREQ(o.textures.slots[0].name.data(), "mine");
  EXPECT_EQ(o.scenes.sceneCount, 2);
  EXPECT_EQ(o.tracks.newCount, 2);
}

// Damaged packs: each is refused with its message and the previous project stays whole.
struct DamagedCase {
  const char* name;
  std::string (*damage)(std::string pack);
  const char* message;
};
// GoogleTest finds this by its name and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const DamagedCase& c, std::ostream* os) {
  *os << c.name;
}

// Keeps the pack up to the marker plus "after" characters of it or what follows: "tname=blend"
// with 3 ends the pack in "tna". The marker must be present, since the position is used unchecked.
std::string Cut(std::string p, const char* marker, size_t after) {
  p.resize(p.find(marker) + after);
  return p;
}

// The fixed offsets rely on the sample's first line: "fontname:[" is 10 characters, so 10 to 19
// are the name "micra.wbmp" and 12 is its "c". Replacing the "c" by a NUL gives the
// "mi\x00ra.wbmp" in the message. Changing the sample's font name means changing these cases too.
const DamagedCase kDamaged[] = {
    {"CutInGeometry", [](std::string p) { return Cut(p, "section:geometry_", 60); }, "missing"},
    {"CutInMaterials", [](std::string p) { return Cut(p, "mname=material 1", 0); }, "missing"},
    {"CutInCameras", [](std::string p) { return Cut(p, "camera_", 300); }, "section:texturedata_"},
    {"CutInTextures", [](std::string p) { return Cut(p, "tname=blend", 3); }, "texture 1"},
    {"CutInTrack", [](std::string p) { return Cut(p, "track_", 20000); }, "cut short"},
    {"CutInNewTrack", [](std::string p) { return Cut(p, "tracknew_", 100); }, "cut short"},
    {"MissingMarker",
     [](std::string p) { return p.replace(p.find("section:rendersettings"), 9, "sectiom:"); },
     "section:rendersettings_"},
    {"NoClosingBracket", [](std::string p) { return p.replace(p.find(']'), 1, " "); }, "\"]\""},
    {"FontOutsideTheFolder", [](std::string p) { return p.replace(10, 10, ".."); }, "font name"},
    {"FontNameWithANul", [](std::string p) { return p.replace(12, 1, std::string(1, '\0')); },
     "font name \"mi\\x00ra.wbmp\" of the pack"},
    {"FontNameEndingInASlash", [](std::string p) { return p.replace(10, 10, "fonts/"); },
     "font name \"fonts/\" of the pack"},
    {"TooManyScenes", [](std::string p) { return p.replace(p.find("geometry_\n") + 10, 1, "99"); },
     "99 scenes"},
    {"TooManySteps",
     [](std::string p) {
       // 260 steps in front of those already there exceed the limit of 254 wherever the texture's
       // own steps end.
       std::string steps;
       for (int i = 0; i < 260; ++i) steps += "Blur(1,0);\n";
       return p.insert(p.find("Blur(1,0);\n"), steps);
     },
     "more than 254 steps"},
    {"BadTextureSize", [](std::string p) { return p.replace(p.find("tsize=64"), 8, "tsize=65"); },
     "65"},
    {"Oversized", [](std::string p) { return p + std::string(1000000, '\0'); }, "larger than"},
    {"RandomBytes",
     [](std::string p) {
       // The start value is fixed, so the same bytes come out in each run. The unsigned product
       // wraps by definition, and the top eight bits of each state become the next byte.
       uint32_t x = 12345;
       for (char& c : p) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
       return p;
     },
     "the marker \"fontname:\" is missing"},
    {"Empty", [](std::string) { return std::string(); }, "the marker \"fontname:\" is missing"},
};

class DamagedPack : public PackTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPack, IsRefusedAndTheProjectIsUnchanged) {
  BuildSampleProject(state());
  const std::string good = WritePackBytes(state());
  const auto path = folder / "damaged.psc";
  WriteFileBytes(path, GetParam().damage(good));

  StateFixture other;
  ProjectState& o = other.state();
  BuildSampleProject(o);
  // Both projects start as the same sample, so this position and the path below mark the target: a
  // load that replaced even part of it before refusing the pack would show up in the comparison.
  o.scenes.scenes[0].objects[0].posX = 5555;
  o.pack.packPath = "previous.psc";
  const std::string before = WritePackBytes(o);
  const FileResult r = LoadPackFrom(o, path, true, effects);
  ASSERT_FALSE(r.ok);
  EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << r.error;
  EXPECT_EQ(WritePackBytes(o), before);
  EXPECT_EQ(o.pack.packPath, "previous.psc");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedPack, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

// A save must either replace the file completely or leave the old one as it was, with nothing else
// in the folder.
TEST_F(PackTest, FailedWriteLeavesTheOldFileIntact) {
  BuildSampleProject(state());
  const auto path = Save(state(), "a.psc");
  const std::string old = ReadFileBytes(path);
  state().scenes.scenes[0].objects[0].posX = 1;

  // A file-size limit below the pack's size makes the write fail half way.
  struct rlimit saved {};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write return an error that the save can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Lowers only the soft limit; the hard limit stays, so the process may raise the soft one again
  // afterwards.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  const FileResult r = SavePackTo(state(), path);
  // The limit and the handler are restored before the checks, so a failing check cannot leave them
  // to later tests.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(r.ok);
  EXPECT_EQ(ReadFileBytes(path), old);
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++files;
  EXPECT_EQ(files, 1);  // no temporary file left behind
}

// A save while the texture editor changes a step writes the whole program, as before the change.
TEST_F(PackTest, ASaveDuringChangeModeWritesTheWholeProgram) {
  BuildSampleProject(state());
  // Stage 3 is the sample's full program. Change mode at step 1 lowers currentStage to 1, and a
  // save that went by this number would drop the later steps.
  ASSERT_EQ(state().textures.currentStage, 3);
  const std::string before = PackBytesAsSaved(state());
  ASSERT_EQ(EnterChangeMode(state(), 1), EditStatus::kDone);
  EXPECT_EQ(PackBytesAsSaved(state()), before);
  // The save must not end the user's edit: the stage and change mode are as EnterChangeMode left
  // them.
  EXPECT_EQ(state().textures.currentStage, 1);
  EXPECT_TRUE(state().textures.changeMode);
}

}  // namespace
}  // namespace quob::test
