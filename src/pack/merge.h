#pragma once

#include <array>
#include <memory>

#include "app/project_state.h"

namespace quob {

// "Merge packs": the current project (A) is kept aside, a pack (B) is loaded, and A's scenes,
// materials and textures are placed after B's, every reference renumbered.

// What is kept of A: scenes with their objects, stacks and clone records, texture slots 0..254
// and materials 0..254. The working values of the current texture are committed first.
struct MergeSource {
  SceneStore scenes;
  std::array<TextureSlot, kTextureSlotCount> textures;
  std::array<Material, kMaterialCount - 1> materials;
};

std::unique_ptr<MergeSource> CaptureMergeSource(ProjectState& state);

// With B loaded: MB = B's highest used material + 1, TB = B's highest used texture + 1 and nB =
// B's scene count. A's objects get material + MB and texture + TB, its "render scene" objects
// and RenderScene texture commands scene + nB, its materials' textures + TB; then A's textures
// go to slots TB.., its materials to MB.. and its scenes to nB.., as far as the stores reach.
// The scene count becomes nA + nB, at most 64. Nothing is regenerated.
void MergeInto(ProjectState& state, MergeSource& a);

}  // namespace quob
