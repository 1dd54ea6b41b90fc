/*
 * Turns the bytes of a pack into a staged PackContents without changing the project. ParsePack
 * finds the section markers in file order, cuts the text between them into bodies and hands each
 * to its reader, with the binary timeline last. Materials, cameras and tracks start as copies of
 * the project's stores, so what a section does not set keeps the project's value. The first
 * failure returns at once and leaves the contents half filled, so they may be applied only after
 * success.
 */
#include "pack/pack_reader.h"

#include "material/material_text.h"
#include "pack/header_ranges.h"
#include "pack/pack_format.h"
#include "platform/c_text.h"
#include "render/camera_text.h"
#include "scene/geometry_text.h"
#include "timeline/track_forms.h"

namespace quob {

namespace {

constexpr size_t npos = std::string_view::npos;

// The section markers are written with a "_" behind them ("section:geometry_"), the font
// marker without one.
FileResult MissingMarker(std::string_view marker) {
  const std::string written = std::string(marker) + (marker == kFontMarker ? "" : "_");
  return FileResult::Failure("This is not a complete pack: the marker \"" + written +
                             "\" is missing.");
}

// Where the text of a pack ends and its binary timeline block begins: the first "track_" at the
// start of a line after the texture section (no texture line begins with it). The whole pack
// when there is no such block.
size_t TextPartEnd(std::string_view bytes) {
  // The search starts at the texture section because a "track_" before it, for example in a name,
  // is not the timeline.
  const size_t textures = bytes.find(kTextureDataMarker);
  if (textures == npos) return bytes.size();
  for (size_t at = FindFrom(bytes, textures, kTrackMarker); at != npos;
       at = FindFrom(bytes, at + 1, kTrackMarker)) {
    // Looking one byte back is in range: the search starts on the texture marker itself, so a
    // match lies behind it.
    if (bytes[at - 1] == '\n' || bytes[at - 1] == '\r') return at;
  }
  return bytes.size();
}

// Start of a section's body: after the marker, the next "_" and the line feed behind it.
size_t SectionBody(std::string_view text, size_t from, std::string_view marker, size_t* markerAt) {
  // For "section:geometry_" at 100 the marker is 16 long, the underscore is at 116 and the body
  // starts at 118, past the line feed. The fixed step of 2 relies on line ends being a single LF,
  // which ParsePack sees to first.
  const size_t at = FindFrom(text, from, marker);
  if (at == npos) return npos;
  const size_t underscore = FindFrom(text, at + marker.size(), "_");
  if (underscore == npos) return npos;
  *markerAt = at;
  return underscore + 2 <= text.size() ? underscore + 2 : text.size();
}

FileResult ReadFontName(std::string_view text, std::string& name, size_t* after) {
  const size_t at = text.find(kFontMarker);
  if (at == npos) return MissingMarker("fontname:");
  const size_t open = at + kFontMarker.size();
  const size_t lineEnd = FindFrom(text, open, "\n");
  const size_t close = FindFrom(text, open, "]");
  // The closing bracket must come before the line feed; otherwise a "]" from a later line would be
  // taken as the end of the name.
  if (open >= text.size() || text[open] != '[' || close == npos ||
      (lineEnd != npos && lineEnd < close)) {
    return FileResult::Failure(
        "The font name after \"fontname:\" is not enclosed in \"[\" and \"]\" on its line.");
  }
  const std::string_view written = text.substr(open + 1, close - open - 1);
  std::string_view raw = written;
  // Fonts are looked up in the program folder by their file name alone, whatever folder a pack
  // written elsewhere may name.
  const size_t slash = raw.find_last_of("/\\");
  if (slash != npos) raw = raw.substr(slash + 1);
  // Checked after the folder has been cut off, so "fonts/a.bmp" is judged as "a.bmp". The message
  // quotes the name as the pack wrote it.
  if (raw.size() > 99 || !ProgramFolder::IsPlainFileName(raw)) {
    return FileResult::Failure("The font name " + QuotedForMessage(written, 120) +
                               " of the pack is not a usable font file name.");
  }
  name = std::string(raw);
  *after = open + 1;
  return {};
}

// Reads one material from each line and needs all kPackMaterialCount of them; a last line without
// a line feed still counts.
FileResult ReadMaterials(std::string_view body, MaterialStore& materials,
                         std::vector<std::string>* remarks) {
  size_t pos = 0;
  for (int m = 0; m < kPackMaterialCount; ++m) {
    if (pos >= body.size()) {
      return FileResult::Failure("The materials section ends after " + std::to_string(m) +
                                 " of its " + std::to_string(kPackMaterialCount) + " materials.");
    }
    std::array<int32_t, kMaterialNumberCount> read{};
    // `read` receives the numbers before they are cut to the record's byte fields, which lets the
    // next call report those that did not fit.
    ReadMaterialLine(body.substr(pos), materials.records[m], &read);
    BringMaterialIntoHeaderRange(materials.records[m], m, remarks, &read);
    const size_t lf = FindFrom(body, pos, "\n");
    pos = lf == npos ? body.size() : lf + 1;
  }
  return {};
}

// The end of the texture record that starts at `pos` (just past its "end" line), or npos.
size_t TextureRecordEnd(std::string_view text, size_t pos) {
  // The name is passed first, up to its semicolon, so that the search for the end line starts
  // behind it.
  const size_t name = FindFrom(text, pos, "tname=");
  if (name == npos) return npos;
  const size_t semicolon = FindFrom(text, name, ";");
  if (semicolon == npos) return npos;
  // The end line, not an "end" inside a name such as "blend".
  const size_t end = FindFrom(text, semicolon, "\nend");
  if (end == npos) return npos;
  // Four characters for the line feed and "end", and one for the line feed after it: a match at
  // 200 gives 205, limited to the text's length.
  return end + 5 <= text.size() ? end + 5 : text.size();
}

// Steps over the records even when textures are not wanted, because the timeline is searched for
// from where they end. Records past kPackTexturesRead are skipped without being parsed.
FileResult ReadTextures(const ProjectState& state, std::string_view text, size_t body, bool parse,
                        PackContents& c, size_t* after) {
  size_t pos = body;
  for (int s = 0; s < kPackTexturesWritten; ++s) {
    const size_t end = TextureRecordEnd(text, pos);
    if (end == npos) {
      // A missing record is an error only if it would have been parsed; in the other cases the
      // section simply ends here.
      if (parse && s < kPackTexturesRead) {
        return FileResult::Failure("The texture section ends before the record of texture " +
                                   std::to_string(s) + ".");
      }
      break;
    }
    if (parse && s < kPackTexturesRead) {
      const std::string_view record = text.substr(pos, end - pos);
      const int stageCount = ParseCInt(record, 0);
      ParsedTexture parsed;
      TextureTextResult r = ParseTextureText(state.textures.table, record, parsed);
      if (!r.ok) return FileResult::Failure("Texture " + std::to_string(s) + ": " + r.error);
      // The record opens with its stage count. Below 2 there are no steps, so whatever was parsed
      // as steps is dropped along with its remarks.
      if (stageCount < 2) {
        parsed.steps.clear();
        parsed.unknown.clear();
        r.warnings.clear();
      }
      for (const UnknownCommandLine& line : parsed.unknown) c.unknownCommands.push_back({s, line});
      for (const std::string& w : r.warnings)
        c.warnings.push_back("texture " + std::to_string(s) + ", " + w);
      c.textures.push_back(std::move(parsed));
    }
    pos = end;
  }
  *after = pos;
  return {};
}

}  // namespace

FileResult ParsePack(const ProjectState& state, std::string_view bytes,
                     const PackReadOptions& options, PackContents& c) {
  // The staged scene store is kept from an earlier read: it is large, and only the scenes a pack
  // holds are staged and applied.
  std::unique_ptr<SceneStore> stagedScenes = std::move(c.scenes);
  // Clears results of an earlier read; the scene store was moved out just before so that it
  // survives this.
  c = PackContents{};
  const size_t textEnd = TextPartEnd(bytes);
  std::string lfPack;
  std::string_view text = bytes;
  // Only the text part is converted. In the binary timeline a byte equal to CR is data, and
  // removing it would shift what follows, so that part is appended unchanged.
  if (bytes.substr(0, textEnd).find('\r') != npos) {
    lfPack = WithLfLineEnds(bytes.substr(0, textEnd));
    lfPack += bytes.substr(textEnd);
    text = lfPack;
  }
  size_t pos = 0;
  if (FileResult r = ReadFontName(text, c.fontName, &pos); !r.ok) return r;

  size_t geometryAt = 0, materialsAt = 0, renderAt = 0, texturesAt = 0;
  // Each marker is searched for from the body of the section before it. This fixes the order of
  // the sections, and a section out of place is reported as missing.
  const size_t geometry = SectionBody(text, pos, kGeometryMarker, &geometryAt);
  if (geometry == npos) return MissingMarker(kGeometryMarker);
  const size_t materials = SectionBody(text, geometry, kMaterialsMarker, &materialsAt);
  if (materials == npos) return MissingMarker(kMaterialsMarker);
  const size_t render = SectionBody(text, materials, kRenderSettingsMarker, &renderAt);
  if (render == npos) return MissingMarker(kRenderSettingsMarker);
  const size_t textures = SectionBody(text, render, kTextureDataMarker, &texturesAt);
  if (textures == npos) return MissingMarker(kTextureDataMarker);

  const std::string_view geometryText = text.substr(geometry, materialsAt - geometry);
  c.scenes = stagedScenes ? std::move(stagedScenes) : std::make_unique<SceneStore>();
  c.sceneCount = GeometryTextSceneCount(geometryText);
  // The geometry text is read over copies of the project's scenes, so the slots must be filled
  // before ReadGeometryText runs.
  for (int s = 0; s < c.sceneCount; ++s) c.scenes->scenes[s] = state.scenes.scenes[s];
  c.scenes->sceneCount = state.scenes.sceneCount;
  c.scenes->currentScene = state.scenes.currentScene;
  c.scenes->currentModifier = state.scenes.currentModifier;
  if (FileResult r = ReadGeometryText(*c.scenes, geometryText, &c.warnings); !r.ok) return r;
  c.materials = std::make_unique<MaterialStore>(state.materials);
  if (FileResult r =
          ReadMaterials(text.substr(materials, renderAt - materials), *c.materials, &c.warnings);
      !r.ok) {
    return r;
  }
  c.cameras = std::make_unique<CameraStore>(state.cameras);
  ReadCameraText(text.substr(render, texturesAt - render), *c.cameras);
  for (int i = 0; i < kSavedCameraSlots; ++i) {
    BringCameraIntoHeaderRange(c.cameras->stored[i], i, &c.warnings);
  }
  // Set after the range check, so the working camera starts from the corrected slot 0.
  c.cameras->current = c.cameras->stored[0];

  size_t afterTextures = textures;
  if (FileResult r = ReadTextures(state, text, textures, options.withTextures, c, &afterTextures);
      !r.ok) {
    return r;
  }

  // Starting behind the last complete texture record keeps a "track_" inside a texture from being
  // taken for the timeline. When none is found, `tracks` stays null, which tells the caller that
  // the pack has no timeline.
  const size_t track = FindFrom(text, afterTextures, kTrackMarker);
  if (track != npos) {
    c.tracks = std::make_unique<TrackStore>(state.tracks);
    if (FileResult r = ReadTrackSection(text, track, *c.tracks); !r.ok) return r;
  }
  return {};
}

}  // namespace quob
