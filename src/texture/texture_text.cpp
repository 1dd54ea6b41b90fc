/*
 * Turns the current texture slot into text and back. The text holds a title line, the size, type
 * and name, one command per line and an end line. Parsing needs only the text and the command
 * table and collects steps, warnings and unknown lines in a ParsedTexture. Applying then writes an
 * accepted result into the current slot, so a refused text changes no slot. ReadTextureText stops
 * there, while LoadTextureText also keeps the old slot for undo, replays the program and updates
 * the view.
 */
#include "texture/texture_text.h"

#include <algorithm>
#include <cstring>

#include "platform/c_text.h"
#include "platform/desktop/program_folder.h"
#include "platform/header_element.h"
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

// ParseTextureText relies on the order tsize, ttype, tname and on each entry ending in ";" and one
// line break.
std::string WriteTextureText(const ProjectState& state) {
  const TextureStore& t = state.textures;
  const TextureSlot& slot = t.slots[t.currentTexture];
  std::string out = "texture generation log\n";
  const int stageCount = ProgramStageCount(t);
  // The title line alone is not a loadable text: ParseTextureText refuses it for want of "tsize=".
  if (stageCount < 1) return out;
  out += "tsize=" + std::to_string(t.textureSize) + ";\n";
  out += "ttype=" + std::to_string(slot.type) + ";\n";
  out += "tname=";
  out += FieldText(slot.name);
  out += ";\n";
  // The stage count is one more than the number of steps, so a count of 3 writes records 1 and 2.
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

namespace {

// Texture parameters reach the player as unsigned char: a value outside 0..255 is computed with
// the byte the header carries, and the reader says so.
int32_t ParameterAsExported(int32_t value, int step, std::string_view command, int parameter,
                            std::vector<std::string>& warnings) {
  const auto where = [&] {
    return "step " + std::to_string(step) + " (" + std::string(command) + "), parameter " +
           std::to_string(parameter);
  };
  return CheckedHeaderValue(HeaderElement::kUnsignedChar, value, where, &warnings);
}

}  // namespace

// `parsed` is filled along the way, so after a refusal it holds half-read values and must not be
// applied. The warnings are copied into the result only on success.
TextureTextResult ParseTextureText(const CommandTable& table, std::string_view input,
                                   ParsedTexture& parsed) {
  TextureTextResult result;
  auto refuse = [&](std::string why) {
    result.ok = false;
    result.error = std::move(why);
    return result;
  };
  parsed = ParsedTexture{};
  std::string_view txt = UpToNul(input);
  // Owns the converted text that `txt` then views, so it has to outlive the loop below. Steps are
  // sought two characters after a ";", and with ";\r\n" that would land on the "\n".
  std::string lfText;
  if (txt.find('\r') != npos) {
    lfText = WithLfLineEnds(txt);
    txt = lfText;
  }

  // Each key is searched from the position of the one before it, so they must come in this order;
  // other text between them is skipped. The 6 added to a position is the length of the key.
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
  parsed.type = CheckedHeaderValue(
      HeaderElement::kUnsignedChar, parsed.type, [] { return std::string("the type"); },
      &parsed.warnings);

  std::string_view name = txt.substr(namePos + 6, nameEnd - (namePos + 6));
  if (name.size() > kNameCapacity - 1) {
    parsed.warnings.push_back("the name was cut to " + std::to_string(kNameCapacity - 1) +
                              " characters.");
    name = name.substr(0, kNameCapacity - 1);
  }
  parsed.name = std::string(name);

  const int maxSteps = MaxProgramSteps(parsed.size);
  // Skips the ";" and the line break after the name. This may pass the end of the text, and then
  // the program has no steps.
  size_t q = nameEnd + 2;
  while (q < txt.size()) {
    int match = -1;
    // A command name counts only with "(" right behind it, so a row named "Ab" does not take the
    // line "Abc(1);". The end row needs no "(" and is tried last, after the commands.
    for (int k = 1; k <= kEndRow; ++k) {
      const std::string_view rowName = table.rows[k].name;
      if (rowName.empty() || txt[q] != rowName[0] || txt.compare(q, rowName.size(), rowName) != 0) {
        continue;
      }
      const size_t after = q + rowName.size();
      if (k == kEndRow || (after < txt.size() && txt[after] == '(')) {
        match = k;
        break;
      }
    }
    if (match == kEndRow) break;

    const int stepNumber = static_cast<int>(parsed.steps.size()) + 1;
    // npos is the largest size_t, so a last line without a line break ends where the text ends.
    const size_t lineEnd = std::min(FindFrom(txt, q, "\n"), txt.size());
    TextureCommand rec;
    size_t scan = q;
    if (match < 0) {
      // `scan` stays at the start of the unknown line, so the next step is sought after the first
      // ";" from there.
      parsed.unknown.push_back({stepNumber, std::string(txt.substr(q, lineEnd - q))});
      rec.command = kRowEmpty;
    } else {
      rec.command = match;
      const std::string_view command = table.rows[match].name;
      const int count = table.rows[match].paramCount;
      if (count > 0) {
        const size_t open = FindFrom(txt, q, "(");
        scan = open == npos ? txt.size() : open + 1;
        rec.params[0] =
            ParameterAsExported(ParseCInt(txt, scan), stepNumber, command, 1, parsed.warnings);
        // `scan` moves to the start of each value: in "Ab(3,5,7);" it stands on 3, then 5, then 7.
        // The search for a comma is not bound to the line, so a short line reads on into later
        // ones, which the comparison with lineEnd detects.
        for (int k = 1; k < count; ++k) {
          const size_t comma = FindFrom(txt, scan, ",");
          scan = comma == npos ? txt.size() : comma + 1;
          rec.params[k] = ParameterAsExported(ParseCInt(txt, scan), stepNumber, command, k + 1,
                                              parsed.warnings);
        }
      }
      if (match == kRowDrwTxt) {
        const size_t comma = FindFrom(txt, scan, ",");
        if (comma != npos) {
          // The text runs to the next ")", but never past the end of its line: a line break in
          // it could not be written back as one step.
          const size_t close = FindFrom(txt, comma + 1, ")");
          const size_t textLineEnd = std::min(FindFrom(txt, comma + 1, "\n"), txt.size());
          const bool closed = close != npos && close < textLineEnd;
          std::string_view text =
              txt.substr(comma + 1, (closed ? close : textLineEnd) - (comma + 1));
          if (text.size() > kTextCapacity - 1) {
            parsed.warnings.push_back("the DrwTxt text of step " + std::to_string(stepNumber) +
                                      " was cut to " + std::to_string(kTextCapacity - 1) +
                                      " characters.");
            text = text.substr(0, kTextCapacity - 1);
          }
          // A ";" inside the text does not end the step, because the search for the step's end
          // starts at the ")": "...,a;b);" gives "a;b". The first ")" does end the text, so "a)b"
          // is read as "a".
          std::memcpy(rec.text.data(), text.data(), text.size());
          // Without its ")" the line is taken as a short one (below).
          scan = closed ? close : txt.size();
        } else {
          scan = txt.size();
        }
      }
      // A hand-edited line with fewer values than its command takes: the values are searched on
      // in the lines after it, as the format reads them, but those lines stay steps of their own.
      if (scan > lineEnd) {
        parsed.warnings.push_back("step " + std::to_string(stepNumber) + " (" +
                                  std::string(command) + ") " +
                                  QuotedForMessage(txt.substr(q, lineEnd - q)) +
                                  " has fewer values than the command takes; the missing ones "
                                  "were read from the lines after it.");
        // Say "Ab(4,5);" lacks its third value and "Cd(6,7);" follows. The 7 is taken as the third
        // value, which leaves `scan` inside the second line. Back at the start of its own line the
        // step finds its own ";", and "Cd(6,7);" is still read as the next step.
        scan = q;
      }
    }
    // At size 1024 the 126th step is refused, and unknown lines count as steps too.
    // ApplyParsedTexture relies on this limit to stay inside the slot's records.
    if (stepNumber > maxSteps) {
      return refuse("The texture program has more than " + std::to_string(maxSteps) +
                    " steps, more than a texture of size " + std::to_string(parsed.size) +
                    " can hold.");
    }
    // Stored before the ";" is sought, so a last line without one still counts as a step.
    parsed.steps.push_back(rec);
    // Every line begins two characters after the ";" that ends the line before it.
    const size_t semi = FindFrom(txt, scan, ";");
    if (semi == npos) break;
    q = semi + 2;
  }
  // LoadTGA reads the file named like the texture, and only a plain file name of the program
  // folder: a name with a folder in it loads nothing, so say why.
  if (!ProgramFolder::IsPlainFileName(parsed.name)) {
    for (size_t i = 0; i < parsed.steps.size(); ++i) {
      if (parsed.steps[i].command != kRowLoadTGA) continue;
      const bool separator = parsed.name.find_first_of("/\\") != std::string::npos;
      parsed.warnings.push_back(
          "step " + std::to_string(i + 1) + " (LoadTGA) loads nothing: the texture name " +
          QuotedForMessage(parsed.name) +
          (separator ? " holds a \"/\" or \"\\\", but" : " is not a file name, and") +
          " LoadTGA reads only a file of the program folder named by its plain file name.");
    }
  }
  result.warnings = parsed.warnings;
  return result;
}

// Expects a `parsed` that ParseTextureText accepted, as neither the size nor the number of steps
// is checked here. It fills the slot but does not replay the program.
void ApplyParsedTexture(ProjectState& state, const ParsedTexture& parsed) {
  TextureStore& t = state.textures;
  TextureSlot& slot = t.slots[t.currentTexture];
  t.textureSize = parsed.size;
  slot.type = parsed.type;
  CopyToField(parsed.name, slot.name.data(), slot.name.size());
  CreateDeviceTexture(state, t.currentTexture);
  slot.storedSize = parsed.size;
  // Three steps fill records 1 to 3 and leave currentStage at 4. Older records behind them stay
  // but are no longer counted.
  int stage = 1;
  for (const TextureCommand& rec : parsed.steps) slot.program[stage++] = rec;
  t.currentStage = stage;
}

std::string UnknownCommandMessage(std::string_view where,
                                  const std::vector<UnknownCommandPlace>& lines) {
  std::vector<std::string> listed;
  for (const UnknownCommandPlace& p : lines) {
    // A slot of -1 leaves the texture number out; slot 3 with step 2 gives "texture 3, step 2: "
    // and the quoted line.
    std::string line = p.slot >= 0 ? "texture " + std::to_string(p.slot) + ", " : "";
    line += "step " + std::to_string(p.line.step) + ": " + QuotedForMessage(p.line.text);
    listed.push_back(std::move(line));
  }
  std::string text = "unknown command";
  if (!where.empty()) text += " in " + std::string(where);
  return text + ":\n" + ListedWithLimit(listed, "unknown commands");
}

namespace {

void ReportUnknownCommands(ProjectState& state, const ParsedTexture& parsed,
                           std::string_view where) {
  if (parsed.unknown.empty()) return;
  std::vector<UnknownCommandPlace> places;
  for (const UnknownCommandLine& line : parsed.unknown) places.push_back({-1, line});
  state.services.dialogs->ShowMessage(UnknownCommandMessage(where, places), "error");
}

}  // namespace

// Fills the current slot without a replay, a view update or an undo entry; LoadTextureText does
// those as well.
TextureTextResult ReadTextureText(ProjectState& state, std::string_view text,
                                  std::string_view where) {
  ParsedTexture parsed;
  TextureTextResult result = ParseTextureText(state.textures.table, text, parsed);
  if (!result.ok) return result;
  ReportUnknownCommands(state, parsed, where);
  ApplyParsedTexture(state, parsed);
  return result;
}

TextureTextResult LoadTextureText(ProjectState& state, std::string_view text,
                                  std::string_view where) {
  ParsedTexture parsed;
  // Parsed before the slot is captured, so a refused text leaves the history list, Change mode and
  // the undo list untouched.
  TextureTextResult result = ParseTextureText(state.textures.table, text, parsed);
  if (!result.ok) return result;
  TextureStore& t = state.textures;
  // Loading over a slot is an edit of it that "undo" takes back.
  RememberSlotEdit(state, [&] {
    state.services.textureEditor->HistoryCleared();
    DropChangeMode(state);  // the step being changed belongs to the program the file replaces
    t.animationLock = 1;
    t.currentStage = 1;
    ReportUnknownCommands(state, parsed, where);
    ApplyParsedTexture(state, parsed);
    // The replay works on the records just applied, so it has to follow ApplyParsedTexture. The
    // view moves to the last stage only after that.
    RegenerateTexture(state, ReplayMode::kEditorRefresh);
    t.viewStage = t.currentStage;
    UpdateTextureView(state);
    // Asks for the old slot to be kept; Push still drops it if the text held just what the slot
    // already had.
    return true;
  });
  return result;
}

}  // namespace quob
