#pragma once

#include "app/project_state.h"
#include "platform/gfx/device.h"
#include "render/mesh_pipeline.h"

namespace quob {

// The cull mode an object's normal mode asks for: "nrml: -1" culls anticlockwise faces, "nrml:
// 1" clockwise ones, the others none. "nrml:unv" draws both sides as well (it names no side to
// cull, and leaving the previous object's mode would make the picture depend on the order of
// the objects). False for values outside the six modes: the cull mode is then left as it is.
bool CullModeOf(int normalMode, uint32_t* cullMode);

// Draws object `index` of the current scene, whose mesh the builder has made, as an ordinary
// object: culling, textures and stages, material, then by type a depth clear ("zbuf
// cleaner"), a copy of the picture so far into its texture ("copy to texture"), nothing
// ("render scene"), the mesh without depth ("postprocessor") or the mesh. An object of normal
// mode "nrml:unv" is not drawn at all in presentation mode.
void DrawObject(const ProjectState& state, gfx::Device& device, int index, const MeshView& mesh);

// Draws a built mesh (its whole vertex array): inside an open "fx:Begin" block in the block's
// running pass; otherwise with the object's own effect, once per effect pass, when
// `effect` names a loaded slot; otherwise plainly.
void DrawMeshTriangles(const ProjectState& state, gfx::Device& device, int effect,
                       const MeshView& mesh);

// Hands an effect the frame's matrices ("MatProj" the projection, "MatWorldView" world x view),
// selects technique "t0" and begins it; the number of passes it reports.
int BeginEffectTechnique(const ProjectState& state, gfx::Device& device, int handle);

}  // namespace quob
