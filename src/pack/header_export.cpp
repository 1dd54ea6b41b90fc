#include "pack/header_export.h"

#include "material/material_text.h"
#include "pack/header_ranges.h"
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

void AppendTextures(const ProjectState& state, int count, std::string& out,
                    std::vector<std::string>* remarks) {
  const TextureStore& t = state.textures;
  out += "unsigned char tdt[]={";
  long commandNumbers = 0;
  for (int s = 0; s < count; ++s) {
    const TextureSlot& slot = t.slots[s];
    const int stages = slot.stageCount < 1 ? 1
                                           : (slot.stageCount > kProgramRecords ? kProgramRecords
                                                                                : slot.stageCount);
    const auto texture = [s] { return "texture " + std::to_string(s); };
    AppendNumberComma(out, stages);
    AppendNumberComma(out, CheckedHeaderValue(
                               HeaderElement::kUnsignedChar, slot.type,
                               [&] { return texture() + ", type"; }, remarks));
    AppendNumberComma(out, slot.storedSize / 32);
    for (int i = 1; i < stages; ++i) {
      const TextureCommand& rec = slot.program[i];
      AppendNumberComma(out, rec.command);
      if (++commandNumbers % 5 == 0) out += '\n';
      const int row = rec.command >= 0 && rec.command < kCommandRowCount ? rec.command : kRowEmpty;
      const int params = t.table.rows[row].paramCount;
      for (int k = 0; k < params; ++k) {
        const auto where = [&] {
          return texture() + ", step " + std::to_string(i) + " (" +
                 std::string(t.table.rows[row].name) + "), parameter " + std::to_string(k + 1);
        };
        AppendNumberComma(
            out, CheckedHeaderValue(HeaderElement::kUnsignedChar, rec.params[k], where, remarks));
      }
      if (row == kRowDrwTxt) {
        // Characters above 127 are written as the bytes they are: the array is unsigned char,
        // and a negative constant there is refused by a C++ compiler and warned about in C.
        for (int k = 0; k < kDrwTxtValues; ++k) {
          const auto c = static_cast<unsigned char>(rec.text[k]);
          AppendNumberComma(out, c);
          if (c == 0) break;
        }
      }
    }
  }
  out += "0};\n\n";
}

void AppendMaterials(const ProjectState& state, std::string& out,
                     std::vector<std::string>* remarks) {
  out += "unsigned char materials[]={";
  for (int m = 0; m < kHeaderMaterials; ++m) {
    const Material& mat = state.materials.records[m];
    const std::array<int32_t, kMaterialNumberCount> numbers = MaterialNumbers(mat);
    for (int k = 0; k < kMaterialNumberCount; ++k) {
      AppendNumberComma(out, CheckedHeaderValue(
                                 HeaderElement::kUnsignedChar, numbers[k],
                                 [&] { return MaterialField(mat, m, k); }, remarks));
    }
    out += "//mname=";
    out += CommentText(FieldText(mat.name));
    out += ";\n";
  }
  out += "0};\n\n";
}

void AppendCameras(const ProjectState& state, std::string& out, std::vector<std::string>* remarks) {
  out += "short int camera_data[]={";
  for (int i = 0; i < kSavedCameraSlots; ++i) {
    const std::array<int32_t, kCameraNumberCount> numbers = CameraNumbers(state.cameras.stored[i]);
    for (int k = 0; k < kCameraNumberCount; ++k) {
      AppendNumberComma(
          out, CheckedHeaderValue(
                   HeaderElement::kShort, numbers[k], [&] { return CameraField(i, k); }, remarks));
    }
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

std::string WriteHeader(ProjectState& state, std::vector<std::string>* remarks) {
  // The slot records hold what the export reads; commit the working values of the current one.
  SelectTextureSlot(state, state.textures.currentTexture);
  const int textureCount = FindUsedRanges(state).maxTexture;

  std::string out;
  AppendTextures(state, textureCount, out, remarks);
  out += "int textures_count=" + std::to_string(textureCount + 1) + ";\n\n";
  out += "int tnp[]={";
  const CommandTable& table = state.textures.table;
  for (int row = 0; row < table.length && row < kCommandTableCapacity; ++row) {
    AppendNumberComma(out, table.rows[row].paramCount);
  }
  out += "0};\n\n";
  AppendTrackArrays(state.tracks, out);
  AppendMaterials(state, out, remarks);
  AppendCameras(state, out, remarks);
  // The geometry as the user made it; the generated clone copies are back afterwards.
  const CloneResetScope reset(state);
  out += "//fontname:[";
  out += CommentText(FieldText(state.font.fileName));
  out += "]\n";
  AppendGeometry(state.scenes, out);
  return out;
}

FileResult ExportHeaderTo(ProjectState& state, const std::filesystem::path& path) {
  std::vector<std::string> remarks;
  const std::string header = WriteHeader(state, &remarks);
  FileResult r = WriteFileAtomically(path, header);
  if (r.ok && !remarks.empty()) {
    state.services.dialogs->ShowMessage(
        "The header was written, with these remarks:\n" + ListedWithLimit(remarks, "remarks"),
        "Make *.h", MessageIcon::kWarning);
  }
  return r;
}

}  // namespace quob
