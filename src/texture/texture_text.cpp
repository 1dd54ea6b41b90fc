#include "texture/texture_text.h"

#include <cstring>

#include "platform/c_text.h"
#include "texture/command_table.h"
#include "texture/interpreter.h"
#include "texture/program_editing.h"
#include "texture/slot_edits.h"
#include "texture/stages.h"
#include "texture/upload.h"

namespace quob {

namespace {

constexpr size_t npos = std::string_view::npos;

}  // namespace

std::string WriteTextureText(const ProjectState& state) {
  const TextureStore& t = state.textures;
  const TextureSlot& slot = t.slots[t.currentTexture];
  std::string out = "texture generation log\n";
  const int stageCount = ProgramStageCount(t);
  if (stageCount < 1) return out;
  out += "tsize=" + std::to_string(t.textureSize) + ";\n";
  out += "ttype=" + std::to_string(slot.type) + ";\n";
  out += "tname=";
  out += FieldText(slot.name);
  out += ";\n";
  for (int i = 1; i <= stageCount - 1 && i < kProgramRecords; ++i) {
    const TextureCommand& rec = slot.program[i];
    // Only table rows reach a program; anything else is kept in place as a pass-through step so
    // that the stage numbers of the later steps stay as they are.
    const int row = rec.command >= 0 && rec.command < kCommandRowCount ? rec.command : kRowEmpty;
    const CommandDescriptor& d = t.table.rows[row];
    out += d.name;
    out += '(';
    for (int k = 0; k < d.paramCount; ++k) {
      if (k > 0) out += ',';
      out += std::to_string(rec.params[k]);
    }
    if (row == kRowDrwTxt) {
      out += ',';
      out += FieldText(rec.text);
    }
    out += ");\n";
  }
  out += "end\n";
  return out;
}

TextureTextResult ParseTextureText(const CommandTable& table, std::string_view input,
                                   ParsedTexture& parsed) {
  TextureTextResult result;
  auto refuse = [&](std::string why) {
    result.ok = false;
    result.error = std::move(why);
    return result;
  };
  parsed = ParsedTexture{};
  const std::string_view txt = UpToNul(input);

  const size_t sizePos = txt.find("tsize=");
  if (sizePos == npos) return refuse("This is not a texture text: \"tsize=\" is missing.");
  parsed.size = ParseCInt(txt, sizePos + 6);
  const size_t typePos = FindFrom(txt, sizePos, "ttype=");
  if (typePos == npos) return refuse("This is not a texture text: \"ttype=\" is missing.");
  parsed.type = ParseCInt(txt, typePos + 6);
  const size_t namePos = FindFrom(txt, typePos, "tname=");
  if (namePos == npos) return refuse("This is not a texture text: \"tname=\" is missing.");
  const size_t nameEnd = FindFrom(txt, namePos + 6, ";");
  if (nameEnd == npos)
    return refuse("This is not a texture text: the name after \"tname=\" has no closing \";\".");

  if (!IsTextureSize(parsed.size)) {
    return refuse("The texture size " + std::to_string(parsed.size) +
                  " is not one of 32, 64, 128, 256, 512 and 1024.");
  }

  std::string_view name = txt.substr(namePos + 6, nameEnd - (namePos + 6));
  if (name.size() > kNameCapacity - 1) {
    parsed.warnings.push_back("The texture name was cut to " + std::to_string(kNameCapacity - 1) +
                              " characters.");
    name = name.substr(0, kNameCapacity - 1);
  }
  parsed.name = std::string(name);

  const int maxSteps = MaxProgramSteps(parsed.size);
  size_t q = nameEnd + 2;
  while (q < txt.size()) {
    int match = -1;
    for (int k = 1; k <= kEndRow; ++k) {
      const std::string_view rowName = table.rows[k].name;
      if (rowName.empty() || txt.compare(q, rowName.size(), rowName) != 0) continue;
      const size_t after = q + rowName.size();
      if (k == kEndRow || (after < txt.size() && txt[after] == '(')) {
        match = k;
        break;
      }
    }
    if (match == kEndRow) break;

    TextureCommand rec;
    size_t scan = q;
    if (match < 0) {
      ++parsed.unknownLines;
      rec.command = kRowEmpty;
    } else {
      rec.command = match;
      const int count = table.rows[match].paramCount;
      if (count > 0) {
        const size_t open = FindFrom(txt, q, "(");
        scan = open == npos ? txt.size() : open + 1;
        rec.params[0] = ParseCInt(txt, scan);
        for (int k = 1; k < count; ++k) {
          const size_t comma = FindFrom(txt, scan, ",");
          scan = comma == npos ? txt.size() : comma + 1;
          rec.params[k] = ParseCInt(txt, scan);
        }
      }
      if (match == kRowDrwTxt) {
        const size_t comma = FindFrom(txt, scan, ",");
        if (comma != npos) {
          const size_t close = FindFrom(txt, comma + 1, ")");
          std::string_view text =
              txt.substr(comma + 1, (close == npos ? txt.size() : close) - (comma + 1));
          if (text.size() > kTextCapacity - 1) {
            parsed.warnings.push_back("A DrwTxt text of step " +
                                      std::to_string(parsed.steps.size() + 1) + " was cut to " +
                                      std::to_string(kTextCapacity - 1) + " characters.");
            text = text.substr(0, kTextCapacity - 1);
          }
          std::memcpy(rec.text.data(), text.data(), text.size());
          scan = close == npos ? txt.size() : close;
        }
      }
    }
    if (static_cast<int>(parsed.steps.size()) >= maxSteps) {
      return refuse("The texture program has more than " + std::to_string(maxSteps) +
                    " steps, more than a texture of size " + std::to_string(parsed.size) +
                    " can hold.");
    }
    parsed.steps.push_back(rec);
    const size_t semi = FindFrom(txt, scan, ";");
    if (semi == npos) break;
    q = semi + 2;
  }
  result.warnings = parsed.warnings;
  return result;
}

void ApplyParsedTexture(ProjectState& state, const ParsedTexture& parsed) {
  TextureStore& t = state.textures;
  TextureSlot& slot = t.slots[t.currentTexture];
  t.textureSize = parsed.size;
  slot.type = parsed.type;
  CopyToField(parsed.name, slot.name.data(), slot.name.size());
  CreateDeviceTexture(state, t.currentTexture);
  slot.storedSize = parsed.size;
  int stage = 1;
  for (const TextureCommand& rec : parsed.steps) slot.program[stage++] = rec;
  t.currentStage = stage;
}

TextureTextResult ReadTextureText(ProjectState& state, std::string_view text) {
  ParsedTexture parsed;
  TextureTextResult result = ParseTextureText(state.textures.table, text, parsed);
  if (!result.ok) return result;
  for (int i = 0; i < parsed.unknownLines; ++i) {
    state.services.dialogs->ShowMessage("unknown command", "error");
  }
  ApplyParsedTexture(state, parsed);
  return result;
}

TextureTextResult LoadTextureText(ProjectState& state, std::string_view text) {
  ParsedTexture parsed;
  TextureTextResult result = ParseTextureText(state.textures.table, text, parsed);
  if (!result.ok) return result;
  TextureStore& t = state.textures;
  // Loading over a slot is an edit of it that "undo" takes back.
  RememberSlotEdit(state, [&] {
    state.services.textureEditor->HistoryCleared();
    DropChangeMode(state);  // the step being changed belongs to the program the file replaces
    t.animationLock = 1;
    t.currentStage = 1;
    for (int i = 0; i < parsed.unknownLines; ++i) {
      state.services.dialogs->ShowMessage("unknown command", "error");
    }
    ApplyParsedTexture(state, parsed);
    RegenerateTexture(state, ReplayMode::kEditorRefresh);
    t.viewStage = t.currentStage;
    UpdateTextureView(state);
    return true;
  });
  return result;
}

}  // namespace quob
