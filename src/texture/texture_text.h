#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/project_state.h"

namespace quob {

// The text form of a texture program (".ptx" files and the texture records of a pack):
//
//   texture generation log
//   tsize=256;
//   ttype=0;
//   tname=brick wall;
//   Cells(166,233,166,233);
//   DrwTxt(0,0,14,HELLO);
//   end

// Writes the current slot with its working size and stage count.
std::string WriteTextureText(const ProjectState& state);

// A line whose command name is not in the table: its step number and its text.
struct UnknownCommandLine {
  int step = 0;
  std::string text;
};

// A texture text read and checked, not yet applied to any slot.
struct ParsedTexture {
  int32_t size = 0;
  int32_t type = 0;
  std::string name;                   // at most 99 characters
  std::vector<TextureCommand> steps;  // unknown command lines become "Empty" steps
  std::vector<UnknownCommandLine> unknown;
  // What was cut (over-long name or DrwTxt texts), read from later lines (a line with fewer
  // values than its command takes) or brought to the exported byte (a value outside 0..255).
  std::vector<std::string> warnings;
};

struct TextureTextResult {
  bool ok = true;
  std::string error;  // why the text was refused; nothing was changed then
  std::vector<std::string> warnings;
};

// Reads a texture text without touching any state. Refused (with a message) when "tsize=",
// "ttype=" or "tname=" is missing, the size is not one of the six, or the program has more
// steps than fit: 254, and fewer at size 1024, where StageMemory holds 125.
TextureTextResult ParseTextureText(const CommandTable& table, std::string_view text,
                                   ParsedTexture& parsed);

// Puts a parsed texture into the current slot: its working size, type, name, steps and stage
// count, and recreates its device texture.
void ApplyParsedTexture(ProjectState& state, const ParsedTexture& parsed);

// The "unknown command" message of a load: one line per unknown command (up to ten, then a
// count), each naming where it stands (`where` names the file, `slotOf` the texture slot of each
// entry when the text held several).
struct UnknownCommandPlace {
  int slot = -1;  // -1 for a single texture text
  UnknownCommandLine line;
};
std::string UnknownCommandMessage(std::string_view where,
                                  const std::vector<UnknownCommandPlace>& lines);

// ParseTextureText, then (when accepted) the "unknown command" message through the dialogs when
// a line named no command, then ApplyParsedTexture. A refused text changes nothing.
TextureTextResult ReadTextureText(ProjectState& state, std::string_view text,
                                  std::string_view where = {});

// "Load texture" after the file was read: empties the editor's history, sets the animation lock,
// reads the text into the current slot and regenerates it for the editor.
TextureTextResult LoadTextureText(ProjectState& state, std::string_view text,
                                  std::string_view where = {});

}  // namespace quob
