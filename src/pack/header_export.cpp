#include "pack/header_export.h"

#include "material/material_text.h"
#include "pack/used_ranges.h"
#include "platform/c_text.h"
#include "render/camera_text.h"
#include "scene/clone_expansion.h"
#include "scene/geometry_text.h"
#include "texture/program_editing.h"
#include "timeline/track_forms.h"

namespace quob {

namespace {

constexpr int kHeaderMaterials = 255;
constexpr int kDrwTxtValues = 32;

// Names stand in line comments: a backslash at the end (or the trigraph "??/") would join the
// next line to the comment, so those characters are replaced.
std::string CommentText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += '/';
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += ' ';
    } else if (c == '?' && !out.empty() && out.back() == '?') {
      out += '_';
    } else {
      out += c;
    }
  }
  return out;
}

void AppendTextures(const ProjectState& state, int count, std::string& out) {
  const TextureStore& t = state.textures;
  out += "unsigned char tdt[]={";
  long commandNumbers = 0;
  for (int s = 0; s < count; ++s) {
    const TextureSlot& slot = t.slots[s];
    const int stages = slot.stageCount < 1 ? 1
                                           : (slot.stageCount > kProgramRecords ? kProgramRecords
                                                                                : slot.stageCount);
    AppendNumberComma(out, stages);
    AppendNumberComma(out, slot.type);
    AppendNumberComma(out, slot.storedSize / 32);
    for (int i = 1; i < stages; ++i) {
      const TextureCommand& rec = slot.program[i];
      AppendNumberComma(out, rec.command);
      if (++commandNumbers % 5 == 0) out += '\n';
      const int row = rec.command >= 0 && rec.command < kCommandRowCount ? rec.command : kRowEmpty;
      const int params = t.table.rows[row].paramCount;
      for (int k = 0; k < params; ++k) AppendNumberComma(out, rec.params[k]);
      if (row == kRowDrwTxt) {
        for (int k = 0; k < kDrwTxtValues; ++k) {
          const auto c = static_cast<signed char>(rec.text[k]);
          AppendNumberComma(out, c);
          if (c == 0) break;
        }
      }
    }
  }
  out += "0};\n\n";
}

void AppendMaterials(const ProjectState& state, std::string& out) {
  out += "unsigned char materials[]={";
  for (int m = 0; m < kHeaderMaterials; ++m) {
    const Material& mat = state.materials.records[m];
    AppendMaterialNumbers(mat, out);
    out += "//mname=";
    out += CommentText(FieldText(mat.name));
    out += ";\n";
  }
  out += "0};\n\n";
}

void AppendCameras(const ProjectState& state, std::string& out) {
  out += "short int camera_data[]={";
  for (int i = 0; i < kSavedCameraSlots; ++i) {
    AppendCameraNumbers(state.cameras.stored[i], out);
    out += '\n';
  }
  out += "0};\n\n";
}

void AppendGeometry(const SceneStore& sc, std::string& out) {
  out += "short int geo[]={";
  AppendSceneRows(sc, out);
  AppendSceneModifiers(sc, out);
  out += "0};\n";
  out += "short int clones_data[]={";
  AppendSceneClones(sc, out);
  out += "0};\n";
}

}  // namespace

std::string WriteHeader(ProjectState& state) {
  // The slot records hold what the export reads; commit the working values of the current one.
  SelectTextureSlot(state, state.textures.currentTexture);
  const int textureCount = FindUsedRanges(state).maxTexture;

  std::string out;
  AppendTextures(state, textureCount, out);
  out += "int textures_count=" + std::to_string(textureCount + 1) + ";\n\n";
  out += "int tnp[]={";
  const CommandTable& table = state.textures.table;
  for (int row = 0; row < table.length && row < kCommandTableCapacity; ++row) {
    AppendNumberComma(out, table.rows[row].paramCount);
  }
  out += "0};\n\n";
  AppendTrackArrays(state.tracks, out);
  AppendMaterials(state, out);
  AppendCameras(state, out);
  // The geometry as the user made it; the generated clone copies are back afterwards.
  const CloneResetScope reset(state);
  out += "//fontname:[";
  out += CommentText(FieldText(state.font.fileName));
  out += "]\n";
  AppendGeometry(state.scenes, out);
  return out;
}

FileResult ExportHeaderTo(ProjectState& state, const std::filesystem::path& path) {
  return WriteFileAtomically(path, WriteHeader(state));
}

}  // namespace quob
