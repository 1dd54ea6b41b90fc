#include <gtest/gtest.h>

#include <cmath>

#include "pack/pack_loading.h"
#include "scene/camera_transform.h"
#include "render/effects.h"
#include "scene/clone_expansion.h"
#include "scene/mesh_builder.h"
#include "scene/scene_access.h"
#include "support/test_support.h"

namespace quob::test {
namespace {

// Every scene of the example pack, as the renderer goes through it: clones expanded, then every
// object built in turn. Each mesh stays within the vertex array and holds finite numbers only.
TEST(ExamplePackMeshes, EveryObjectBuildsFiniteVertices) {
  StateFixture f;
  ProjectState& s = f.state();
  NoEffectLoader effects;
  const auto pack = std::filesystem::path(QUOB_SOURCE_DATA_DIR) / "examples" / "demo.psc";
  ASSERT_TRUE(LoadPackFrom(s, pack, false, effects).ok) << pack;
  int meshes = 0;
  for (int sc = 0; sc < s.scenes.sceneCount; ++sc) {
    s.scenes.currentScene = uint8_t(sc);
    ComputeCameraRotation(s);
    Scene& scene = CurrentScene(s);
    ExpandClones(scene);
    for (int k = 0; k < scene.objectCount; ++k) {
      scene.currentObject = uint8_t(k);
      BuildCurrentObject(s);
      ASSERT_LE(s.mesh.vertexCount, kMeshVertexCapacity);
      ASSERT_EQ(s.mesh.vertexCount, 3 * s.mesh.triangleCount);
      meshes += s.mesh.triangleCount > 0;
      for (int v = 0; v < s.mesh.vertexCount; ++v) {
        const MeshVertex& m = s.mesh.vertices[size_t(v)];
        ASSERT_TRUE(std::isfinite(m.x) && std::isfinite(m.y) && std::isfinite(m.z) &&
                    std::isfinite(m.nx) && std::isfinite(m.u) && std::isfinite(m.v))
            << "scene " << sc << " object " << k << " vertex " << v;
      }
    }
  }
  EXPECT_GT(meshes, 3);
}

}  // namespace
}  // namespace quob::test
