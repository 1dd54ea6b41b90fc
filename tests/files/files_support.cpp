/*
 * Fills a project state with small, recognisable values for the tests that write, read back or
 * refuse files, and gives the path of the example pack in the source tree. The builder sets only
 * the fields it names and leaves the rest as it finds them, so it is meant to run on a freshly
 * made state. Many values sit near the limits of their 16-bit fields or exactly on the grid of the
 * text formats, which lets a round trip be compared without a tolerance.
 */
#include "files_support.h"

#include <algorithm>

#include "platform/c_text.h"

namespace quob::test {

void BuildSampleProject(ProjectState& s) {
  SceneStore& sc = s.scenes;
  sc.sceneCount = 2;
  for (int n = 0; n < 2; ++n) {
    Scene& scene = sc.scenes[n];
    // Scene 0 gets 3 objects and scene 1 gets 4, so replacing one scene by the other visibly
    // changes the object count.
    scene.objectCount = static_cast<uint8_t>(3 + n);
    for (int k = 0; k < scene.objectCount; ++k) {
      SceneObject& o = scene.objects[k];
      o.type = static_cast<uint8_t>(k + 5 * n);
      o.posX = static_cast<int16_t>(-300 * k + 7);
      o.posY = static_cast<int16_t>(32767 - k);
      o.posZ = static_cast<int16_t>(-32768 + 99 * k);
      o.sizeX = static_cast<int16_t>(-300 + 40 * k);
      o.sizeY = 300;
      o.sizeZ = static_cast<int16_t>(64 * k);
      o.gridColumns = 32;
      o.gridRows = static_cast<uint8_t>(8 + k);
      o.repeatU = 1;
      o.repeatV = 2;
      o.material = static_cast<uint8_t>(k);
      o.texture = static_cast<uint8_t>(k % 2);
      o.blend = static_cast<uint8_t>(k % 3);
      o.normalMode = 1;
      o.ctrlObject = k > 0 ? 0 : 0;
      o.ctrlMode = k == 2 ? 1 : 0;
      ModifierStack& st = scene.stacks[k];
      // Object k carries k modifiers: object 0 has an empty stack, and object 3 of scene 1 has
      // three entries.
      st.count = static_cast<uint8_t>(k);
      for (int e = 0; e < k; ++e) {
        st.entries[e].type = static_cast<uint8_t>(10 + e);
        st.entries[e].p = {static_cast<int16_t>(-e), 12, -12699, 32766,
                           static_cast<int16_t>(-128 + e)};
      }
      scene.clones[k] = CloneSettings{static_cast<uint8_t>(k), 0, static_cast<int16_t>(-19999 + k),
                                      static_cast<int16_t>(19999 - k)};
    }
  }
  for (int m = 0; m < 3; ++m) {
    Material& mat = s.materials.records[m];
    // The colours are multiples of 1/64, so the text holds them exactly: 0.5 becomes 32 and 0.125
    // becomes 8.
    mat.diffuse = {1.0f, 0.5f, 0.25f, 0};
    mat.specular = {0.125f, 0, 0, 0};
    mat.ambient = {0.25f, 0.25f, 0.25f, 0};
    mat.power = 40;
    mat.map = 1;
    mat.depth = 12;
    mat.stage1Mode = 7;
    mat.stage1Texture = 1;
    CopyToField("material " + std::to_string(m), mat.name.data(), mat.name.size());
  }
  s.cameras.stored[1] = CameraSlot{10, -20, 30, 40, 50, -60, 0.25, 1.5};

  TextureStore& t = s.textures;
  TextureSlot& a = t.slots[0];
  CopyToField("clouds", a.name.data(), a.name.size());
  a.storedSize = 64;
  // Program rows start at index 1 while stageCount includes index 0, so two rows make a count of
  // 3.
  a.program[1].command = kRowClouds;
  a.program[1].params = {32, 32, 4};
  a.program[2].command = kRowDrwTxt;
  a.program[2].params = {1, 2, 14};
  CopyToField("ab", a.program[2].text.data(), a.program[2].text.size());
  a.stageCount = 3;
  TextureSlot& b = t.slots[1];
  CopyToField("blend", b.name.data(), b.name.size());  // "end" inside a name
  b.storedSize = 32;
  b.program[1].command = kRowBlur;
  b.program[1].params = {1, 0};
  b.stageCount = 2;
  TextureSlot& c = t.slots[2];
  CopyToField("header only", c.name.data(), c.name.size());
  c.storedSize = 128;
  c.type = kTextureDmap;
  c.stageCount = 1;
  // Slot 0 is the current texture, so the live size and stage repeat what that slot stores.
  t.currentTexture = 0;
  t.textureSize = a.storedSize;
  t.currentStage = a.stageCount;

  TrackStore& tr = s.tracks;
  tr.style = 1;
  tr.rows[0] = OldTrackRow{1, {2, 3, 4, 5}};
  tr.rows[999] = OldTrackRow{13, {1, 0, 0, 0}};
  tr.newCount = 2;
  tr.entries[0].seconds = 2;
  tr.entries[0].ms = 999;
  tr.entries[0].commandCount = 1;
  tr.entries[0].commands[0] = NewTrackCommand{2, 0, 0, 3, 500, {1, 2, 3, 4, 5}, 0};
  CopyToField("first", tr.entries[0].comment.data(), tr.entries[0].comment.size());
  tr.entries[1].minutes = 1;
  CopyToField("music.xm", tr.musicPath.data(), tr.musicPath.size());
}

std::filesystem::path DemoPackPath() {
  return std::filesystem::path(QUOB_SOURCE_DATA_DIR) / "examples" / "demo.psc";
}

}  // namespace quob::test
