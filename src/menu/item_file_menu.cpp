/*
 * Carries out the single-item load and save commands and the font change, joining file dialogs to
 * the text readers and writers of textures, scenes and materials. Loads run through OpenAndRead,
 * parse the text, show any remarks and then update the windows; saves build their bytes first and
 * pass them to AskAndWrite. Errors found in a file's content go through ReportIfFailed, whose
 * false result becomes the command's result. The font command follows its own path, because it
 * also places a copy in the program folder.
 */
#include "menu/item_file_menu.h"

#include "app/file_dialogs.h"
#include "material/material_text.h"
#include "pack/header_ranges.h"
#include "platform/c_text.h"
#include "scene/geometry_text.h"
#include "scene/undo_snapshots.h"
#include "texture/texture_text.h"
#include "texture/upload.h"

namespace quob {

namespace {

const FileFilter kTextureOpenFilter{"Quobrastine Texture", "*.ptx"};
const FileFilter kTextureSaveFilter{"Quobrastine texture", "*.ptx"};
const FileFilter kSceneFilter{"Quobrastine scene layer", "*.psl"};
const FileFilter kMaterialFilter{"Quobrastine single material", "*.pmt"};
const FileFilter kFontFilter{"wbmp files", "*.wbmp"};

// Asks for a file and reads it whole into FileBuffer.
bool OpenAndRead(ProjectState& state, const FileFilter& filter, std::string_view caption,
                 std::string_view* text, std::filesystem::path* chosen = nullptr) {
  // The caller receives a view that owns nothing, so the text has to be parsed while the bytes
  // behind it stay in place.
  return LoadThroughDialog(state, filter, caption, [&](const std::filesystem::path& path) {
    if (chosen) *chosen = path;
    return ReadIntoFileBuffer(state, path, text);
  });
}

bool AskAndWrite(ProjectState& state, const FileFilter& filter, std::string_view extension,
                 std::string_view caption, const std::string& bytes) {
  // The bytes were made before the dialog opened, so the file holds the item as it was when the
  // command started.
  return SaveThroughDialog(
      state, filter, "", extension, caption,
      [&](const std::filesystem::path& path) { return WriteFileAtomically(path, bytes); });
}

// A load that kept values as the player gets them says which, in one message.
void ShowLoadRemarks(ProjectState& state, std::string_view item, std::string_view caption,
                     const std::vector<std::string>& remarks) {
  // Without remarks there is no message, so callers may pass their list unchecked.
  if (remarks.empty()) return;
  state.services.dialogs->ShowMessage("The " + std::string(item) +
                                          " was loaded, with these remarks:\n" +
                                          ListedWithLimit(remarks, "remarks"),
                                      caption, MessageIcon::kWarning);
}

}  // namespace

bool LoadTextureCommand(ProjectState& state) {
  std::string_view text;
  std::filesystem::path path;
  if (!OpenAndRead(state, kTextureOpenFilter, "Load texture", &text, &path)) return false;
  // The quoted path is handed over as the name of the source; the other loads pass only the text.
  const TextureTextResult r = LoadTextureText(state, text, "\"" + path.string() + "\"");
  if (!r.ok) return ReportIfFailed(state, FileResult::Failure(r.error), "Load texture");
  ShowLoadRemarks(state, "texture", "Load texture", r.warnings);
  state.services.frontend->Refresh(Window::kTextureEditor);
  state.services.frontend->Redraw();
  return true;
}

bool SaveTextureCommand(ProjectState& state) {
  return AskAndWrite(state, kTextureSaveFilter, ".ptx", "Save texture", WriteTextureText(state));
}

bool LoadSceneCommand(ProjectState& state) {
  std::string_view text;
  if (!OpenAndRead(state, kSceneFilter, "Load scene", &text)) return false;
  std::vector<std::string> remarks;
  if (!ReportIfFailed(state, LoadSceneLayer(state, text, &remarks), "Load scene")) return false;
  ShowLoadRemarks(state, "scene", "Load scene", remarks);
  // Reached only after a successful load, so a cancelled dialog or a refused file keeps the undo
  // history.
  RestartUndo(state);
  SceneStore& sc = state.scenes;
  // An object index chosen in the replaced scene need not fit the loaded one, so the selection
  // goes back to the first object.
  sc.scenes[sc.currentScene].currentObject = 0;
  FinishGeometryLoad(state);
  state.services.frontend->Redraw();
  return true;
}

bool SaveSceneCommand(ProjectState& state) {
  return AskAndWrite(state, kSceneFilter, ".psl", "Save Scene", WriteSceneLayer(state.scenes));
}

bool LoadMaterialCommand(ProjectState& state) {
  std::string_view text;
  if (!OpenAndRead(state, kMaterialFilter, "Load material", &text)) return false;
  // Only the text before the first NUL, CR or LF counts. A file that is empty or starts with a
  // line break therefore gives an empty line and is refused below, even if a material line
  // follows.
  const std::string_view line = UpToNul(text).substr(0, UpToNul(text).find_first_of("\r\n"));
  // One comma is all that is asked of the line; numbers missing after it read as 0. The test has
  // to come before ReadMaterialLine, which writes straight into the current record and could not
  // be undone here.
  if (line.find(',') == std::string_view::npos) {
    return ReportIfFailed(state, FileResult::Failure("The file holds no material line."),
                          "Load material");
  }
  Material& material = state.materials.records[state.materials.current];
  std::array<int32_t, kMaterialNumberCount> read{};
  ReadMaterialLine(line, material, &read);
  std::vector<std::string> remarks;
  // ReadMaterialLine stores the values without a range check, so this step has to follow it. It
  // gets the numbers as read too, because the byte fields have already lost their high bits: a
  // mode of 300 sits in the record as 44.
  BringMaterialIntoHeaderRange(material, state.materials.current, &remarks, &read);
  ShowLoadRemarks(state, "material", "Load material", remarks);
  state.services.frontend->Refresh(Window::kMaterialEditor);
  state.services.frontend->Redraw();
  return true;
}

bool SaveMaterialCommand(ProjectState& state) {
  return AskAndWrite(state, kMaterialFilter, ".pmt", "Save material",
                     WriteMaterialLine(state.materials.records[state.materials.current]));
}

// Reads and checks the file, copies it to the program folder if needed, and sets the font last.
// Each early return comes before state.font is touched, so a refused file leaves the old font in
// use.
bool ChangeFontCommand(ProjectState& state) {
  std::optional<std::filesystem::path> path = AskOpenFile(state, kFontFilter);
  if (!path) return false;
  // Sized to exactly one font bitmap: a longer file is read only up to that size, and a shorter
  // one shows up below as a smaller count in got.
  std::array<uint8_t, kFontBitmapBytes> bytes{};
  size_t got = 0;
  if (!ReportIfFailed(state, ReadFilePrefix(*path, bytes.data(), bytes.size(), &got),
                      "Change Font")) {
    return false;
  }
  const std::string name = path->filename().string();
  // An overlong name is refused rather than cut, since a cut name would no longer match the file
  // that packs look up.
  if (got < bytes.size() || name.size() > 99) {
    const std::string why = got < bytes.size()
                                ? "The font file holds " + std::to_string(got) +
                                      " bytes, fewer than the " + std::to_string(kFontBitmapBytes) +
                                      " of a font bitmap."
                                : "The font file name is longer than 99 characters.";
    return ReportIfFailed(state, FileResult::Failure(why), "Change Font");
  }
  const std::filesystem::path stored = state.programFolder.ReadPath(name);
  std::error_code ec;
  // The copy is skipped only when the name already leads to the chosen file itself; another file
  // with the same name does not count. The error_code overloads return false on an error instead
  // of throwing, so a failed check leads to a copy.
  if (stored.empty() || !std::filesystem::exists(stored, ec) ||
      !std::filesystem::equivalent(stored, *path, ec)) {
    const std::filesystem::path target = state.programFolder.WritePath(name);
    // What gets written is the bitmap just read, not the whole chosen file, so extra bytes at its
    // end are left out.
    const FileResult copied =
        target.empty() ? FileResult::Failure("The program folder cannot be created.")
                       : WriteFileAtomically(
                             target, std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                      bytes.size()));
    // A failed copy only warns and does not return: the bytes are in memory, so the font can still
    // be used in this session.
    if (!copied.ok) {
      state.services.dialogs->ShowMessage(
          "The font is used now, but it could not be copied into the program folder, so a pack "
          "naming it will not find it: " +
              copied.error,
          "Change Font", MessageIcon::kWarning);
    }
  }
  state.font.bitmap = bytes;
  state.font.loaded = true;
  CopyToField(name, state.font.fileName.data(), state.font.fileName.size());
  return true;
}

}  // namespace quob
