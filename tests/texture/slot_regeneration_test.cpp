// Regenerating slots side by side gives, byte for byte, what regenerating them one at a time in
// slot order gives: the pictures, the device textures, the order of the uploads, and what a
// RenderScene slot sees of the slots before it.

#include "texture/slot_regeneration.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "support/test_support.h"
#include "texture/command_table.h"
#include "texture/program_editing.h"
#include "texture/stages.h"

namespace quob {
namespace {

uint32_t Digest(const std::vector<uint8_t>& bytes) {
  uint32_t h = 2166136261u;
  for (uint8_t b : bytes) h = (h ^ b) * 16777619u;
  return h & 0xFFFFFF;
}

// Device textures held in memory, with the order in which slots were uploaded.
class MemoryDeviceTextures : public DeviceTextures {
 public:
  void Create(int slot, int32_t, int size) override {
    levels[size_t(slot)].assign(PictureBytes(size), 0);
    sizes[size_t(slot)] = size;
    uploaded[size_t(slot)] = false;
  }
  uint8_t* LockLevel0(int slot, int* pitch) override {
    if (levels[size_t(slot)].empty()) return nullptr;
    *pitch = sizes[size_t(slot)] * 4;
    return levels[size_t(slot)].data();
  }
  void UnlockLevel0(int slot) override {
    uploaded[size_t(slot)] = true;
    order.push_back(slot);
  }
  std::array<std::vector<uint8_t>, kDeviceTextureCount> levels;
  std::array<int, kDeviceTextureCount> sizes{};
  std::array<bool, kDeviceTextureCount> uploaded{};
  std::vector<int> order;
};

// A frame that shows what the device textures hold: pixel k of the capture is the digest of
// slot k's texture, 0 while slot k has not been uploaded. A RenderScene step thereby records
// which slots it saw.
class DigestFrame : public Frontend {
 public:
  DigestFrame(ProjectState& state, const MemoryDeviceTextures& device)
      : state_(state), device_(device) {}
  void Redraw() override {
    const int s = state_.textures.textureSize;
    uint8_t* capture = state_.buffers.captureBuffer.data();
    std::memset(capture, 0, PictureBytes(s));
    for (int k = 0; k < kDeviceTextureCount && k < s * s; ++k) {
      const uint32_t d = device_.uploaded[size_t(k)] ? Digest(device_.levels[size_t(k)]) : 0;
      std::memcpy(capture + 4 * k, &d, 4);
    }
    ++frames;
  }
  int frames = 0;

 private:
  ProjectState& state_;
  const MemoryDeviceTextures& device_;
};

struct Regenerated {
  int slot;
  int size;
  std::vector<uint8_t> picture;
  bool operator==(const Regenerated&) const = default;
};

// One project: its state, the device textures and the frame, and what a regeneration reported.
class Project {
 public:
  explicit Project(WorkerPool* workers) : frame_(fx_.state(), device_) {
    ProjectState& s = fx_.state();
    s.services.deviceTextures = &device_;
    s.services.frontend = &frame_;
    if (workers) s.services.workers = workers;
    // The slot current before the run keeps its working values in its record; none of the
    // tests' programs is in it.
    s.textures.currentTexture = 254;
  }
  ProjectState& state() { return fx_.state(); }
  // Gives slot `slot` a program of size `size`, type `type`, and creates its device texture.
  void SetProgram(int slot, int size, const std::vector<TextureCommand>& steps,
                  int32_t type = kTextureNormal) {
    TextureSlot& t = state().textures.slots[size_t(slot)];
    t.storedSize = size;
    t.type = type;
    t.stageCount = int32_t(steps.size()) + 1;
    for (size_t i = 0; i < steps.size(); ++i) t.program[i + 1] = steps[i];
    device_.Create(slot, type, size);
  }
  void Regenerate(const std::vector<int>& slots) {
    RegenerateSlots(state(), slots, [&](int slot, const uint8_t* picture, int size) {
      reported.push_back({slot, size, std::vector<uint8_t>(picture, picture + PictureBytes(size))});
    });
  }
  const MemoryDeviceTextures& device() const { return device_; }
  int frames() const { return frame_.frames; }

  std::vector<Regenerated> reported;

 private:
  test::StateFixture fx_;
  MemoryDeviceTextures device_;
  DigestFrame frame_;
};

TextureCommand Step(int row, std::array<int32_t, 7> params = {}) {
  TextureCommand c;
  c.command = row;
  std::copy(params.begin(), params.end(), c.params.begin());
  return c;
}

// A pack with programs of every command family at several sizes and both picture types; slot
// `sceneSlot` draws the scene between them.
void FillPack(Project& p, std::vector<int>* slots, int sceneSlot) {
  TextureStore table;
  BuildCommandTable(table);
  uint32_t seed = 99;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  std::vector<int> rows;
  for (int row = 0; row < kCommandRowCount; ++row) {
    if (IsExecutableRow(table.table, row) && row != kRowRenderScene) rows.push_back(row);
  }
  size_t nextRow = 0;
  constexpr int kSizes[] = {32, 64, 128, 256};
  for (int slot = 0; slot < 24; ++slot) {
    if (slot == sceneSlot) {
      p.SetProgram(slot, 32, {Step(kRowRenderScene, {0, 0})});
    } else if (slot == 2 || slot == 17) {
      // Large pictures, so that the run shares its slots out (small work stays on one thread).
      p.SetProgram(slot, 1024,
                   {Step(kRowPlasm, {255, 0, 255, int32_t(slot)}), Step(kRowInvert),
                    Step(kRowSinColor, {128, 200, 90, 128}), Step(kRowMozaic, {3}),
                    Step(kRowScaleColor, {200, 128, 64}), Step(kRowRoll, {50, 90, 1})});
    } else {
      std::vector<TextureCommand> steps;
      const int count = 3 + int(next(6));
      for (int i = 0; i < count; ++i) {
        TextureCommand c = Step(rows[nextRow++ % rows.size()]);
        for (int k = 0; k < 7; ++k) c.params[size_t(k)] = int32_t(next(256));
        if (c.command == kRowCells) c.params[3] = int32_t(next(64));
        if (c.command == kRowAddSprite) c.params[2] = int32_t(next(uint32_t(i + 1)));
        steps.push_back(c);
      }
      p.SetProgram(slot, kSizes[next(4)], steps, slot % 7 == 3 ? kTextureDmap : kTextureNormal);
    }
    if (slot % 5 != 4) slots->push_back(slot);  // some slots are left out of the run
  }
}

void ExpectSameAsOneByOne(Project& one, Project& side, int lastSlot) {
  ASSERT_EQ(one.reported.size(), side.reported.size());
  for (size_t i = 0; i < one.reported.size(); ++i) {
    EXPECT_EQ(one.reported[i].slot, side.reported[i].slot) << i;
    EXPECT_TRUE(one.reported[i] == side.reported[i]) << "slot " << one.reported[i].slot;
  }
  EXPECT_EQ(one.device().order, side.device().order);
  for (int k = 0; k < kDeviceTextureCount; ++k)
    EXPECT_EQ(one.device().levels[size_t(k)], side.device().levels[size_t(k)]) << k;
  EXPECT_EQ(one.frames(), side.frames());
  // The last slot stays current with the stages it had, as in the editor after a load.
  const TextureStore& a = one.state().textures;
  const TextureStore& b = side.state().textures;
  EXPECT_EQ(b.currentTexture, lastSlot);
  EXPECT_EQ(a.currentTexture, b.currentTexture);
  EXPECT_EQ(a.textureSize, b.textureSize);
  EXPECT_EQ(a.currentStage, b.currentStage);
  EXPECT_EQ(a.viewStage, b.viewStage);
  EXPECT_EQ(a.sliders, b.sliders);
  for (int k = 0; k <= a.currentStage; ++k) {
    EXPECT_EQ(std::memcmp(StagePointer(one.state(), k), StagePointer(side.state(), k),
                          PictureBytes(a.textureSize)),
              0)
        << "stage " << k;
  }
}

TEST(SlotRegeneration, SideBySideGivesTheBytesOfSlotOrder) {
  constexpr int kSceneSlot = 11;
  for (int threads : {1, 3, 15}) {
    SCOPED_TRACE(threads);
    WorkerPool pool(threads);
    Project one(nullptr), side(&pool);
    std::vector<int> slots, same;
    FillPack(one, &slots, kSceneSlot);
    FillPack(side, &same, kSceneSlot);
    one.Regenerate(slots);
    side.Regenerate(slots);
    ExpectSameAsOneByOne(one, side, slots.back());

    // The RenderScene slot saw exactly the slots before it, with their final pictures.
    const Regenerated* scene = nullptr;
    for (const Regenerated& r : side.reported) {
      if (r.slot == kSceneSlot) scene = &r;
    }
    ASSERT_NE(scene, nullptr);
    for (int k = 0; k < 24; ++k) {
      uint32_t seen;
      std::memcpy(&seen, scene->picture.data() + 4 * k, 4);
      seen &= 0xFFFFFF;
      const bool before = k < kSceneSlot && k % 5 != 4;
      EXPECT_EQ(seen, before ? Digest(side.device().levels[size_t(k)]) : 0u)
          << threads << " threads: slot " << k << (before ? " not seen" : " seen too early");
    }
  }
}

// Slot 1's AddSprite reads stage 6, beyond its own step: what slot 0 left there. Only slot
// order gives that picture, and the run takes it.
TEST(SlotRegeneration, AStageLeftByEarlierWorkIsReadAsInSlotOrder) {
  WorkerPool pool(3);
  Project one(nullptr), side(&pool);
  for (Project* p : {&one, &side}) {
    p->SetProgram(0, 1024,
                  {Step(kRowPlasm, {255, 0, 255, 0}), Step(kRowInvert), Step(kRowEmpty),
                   Step(kRowChessField, {12, 12}), Step(kRowEmpty), Step(kRowEmpty)});
    p->SetProgram(1, 1024, {Step(kRowAddSprite, {128, 128, 6, 128, 128}), Step(kRowEmpty)});
    p->SetProgram(2, 64, {Step(kRowChessField, {12, 12})});
    p->Regenerate({0, 1, 2});
  }
  ExpectSameAsOneByOne(one, side, 2);
  // The sprite was not empty: slot 1 differs from a black picture.
  const std::vector<uint8_t>& sprite = one.reported[1].picture;
  EXPECT_TRUE(std::any_of(sprite.begin(), sprite.end(), [](uint8_t b) { return b != 0; }));
}

}  // namespace
}  // namespace quob
