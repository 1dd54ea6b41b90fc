/*
 * Marks the texture commands, object types and modifier types the project uses in three flag
 * tables, then lists the unmarked numbers as one line of text.
 */
#include "pack/statistics.h"

#include <array>

#include "platform/c_text.h"

namespace quob {

namespace {

constexpr int kListedObjectTypes = 22;
constexpr int kListedModifierTypes = 63;

// With types 0 and 2 marked and a count of 4, this appends the label and then 1,3, with the last
// comma kept. The count must not exceed N, because the index is not checked.
template <size_t N>
void AppendUnused(std::string& out, const char* label, const std::array<bool, N>& used, int count) {
  out += label;
  for (int i = 0; i < count; ++i) {
    if (!used[i]) AppendNumberComma(out, i);
  }
}

}  // namespace

std::string StatisticsText(const ProjectState& state) {
  std::array<bool, 256> commands{};
  const TextureStore& t = state.textures;
  for (const TextureSlot& slot : t.slots) {
    // Records past the stage count are not looked at, so a command found only there is listed as
    // unused.
    const int records = slot.stageCount < kProgramRecords ? slot.stageCount : kProgramRecords;
    for (int i = 0; i < records; ++i)
      commands[static_cast<uint8_t>(slot.program[i].command)] = true;
  }
  std::array<bool, 256> objects{};
  std::array<bool, 256> modifiers{};
  const SceneStore& sc = state.scenes;
  for (int s = 0; s < sc.sceneCount && s < kSceneCapacity; ++s) {
    const Scene& scene = sc.scenes[s];
    for (int k = 0; k < scene.objectCount; ++k) {
      objects[scene.objects[k].type] = true;
      const ModifierStack& stack = scene.stacks[k];
      for (int e = 0; e < stack.count && e < kModifierCapacity; ++e)
        modifiers[stack.entries[e].type] = true;
    }
  }
  std::string out;
  AppendUnused(out, "unused texture commands:", commands, t.table.length);
  AppendUnused(out, "unused objects:", objects, kListedObjectTypes);
  AppendUnused(out, "unused modifers:", modifiers, kListedModifierTypes);
  return out;
}

}  // namespace quob
