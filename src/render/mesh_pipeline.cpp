#include "render/mesh_pipeline.h"

#include <cstring>

#include "platform/gfx/fixed_matrices.h"
#include "platform/view_volume.h"
#include "scene/mesh_builder.h"
#include "scene/scene_access.h"

namespace quob {

MeshView MeshPipeline::Built::View() const {
  if (outsideView) return {nullptr, 0, nullptr, triangleCount, true};
  if (grid) {
    return {gridPoints.data(), int(gridPoints.size()), gridIndices.data(), triangleCount, false};
  }
  return {shared.distinct().data(), int(shared.distinct().size()), shared.indices().data(),
          triangleCount, false};
}

bool MeshPipeline::Built::TakeGrid(const MeshBuffers& mesh, int rows, int columns) {
  // The builder writes a one-grid mesh as two triangles per cell, rows outer, (A, B, C) and
  // (B, D, C) with A = (i, j), B = (i, j + 1), C = (i + 1, j), D = (i + 1, j + 1), from the grid
  // points it keeps converted for the device. The list is compared with that pattern vertex by
  // vertex, so the indexed grid stands for it only when it is exactly the same.
  const size_t cells = size_t(rows) * size_t(columns);
  if (cells == 0 || size_t(mesh.vertexCount) != 6 * cells) return false;
  if (gridRows != rows || gridColumns != columns) {
    gridIndices.resize(6 * cells);
    uint32_t* out = gridIndices.data();
    const uint32_t w = uint32_t(columns) + 1;
    for (uint32_t i = 0; i < uint32_t(rows); ++i) {
      for (uint32_t j = 0; j < uint32_t(columns); ++j) {
        const uint32_t a = i * w + j, b = a + 1, c = a + w, d = c + 1;
        const uint32_t corners[6] = {a, b, c, b, d, c};
        std::memcpy(out, corners, sizeof corners);
        out += 6;
      }
    }
    gridRows = rows;
    gridColumns = columns;
  }
  const MeshVertex* list = mesh.vertices.data();
  const MeshVertex* points = mesh.gridVertices.data();
  for (size_t k = 0; k < 6 * cells; ++k) {
    if (std::memcmp(&list[k], &points[gridIndices[k]], sizeof(MeshVertex)) != 0) return false;
  }
  gridPoints.assign(points, points + size_t(rows + 1) * size_t(columns + 1));
  return true;
}

void MeshPipeline::Keep(int index, Built* b) const {
  const MeshBuffers& mesh = state_.mesh;
  const EffectStore& fx = state_.effects;
  const int effect = CurrentScene(state_).effects[size_t(index)];
  // An effect's vertex stage may put the vertices anywhere.
  const bool effectDraw = fx.block.open || (effect > 0 && fx.slots[size_t(effect - 1)].loaded);
  b->triangleCount = mesh.triangleCount;
  b->outsideView =
      !effectDraw && OutsideViewVolume(gfx::kViewMatrix,
                                       state_.render.orthographic ? gfx::kOrthographicProjection
                                                                  : gfx::kPerspectiveProjection,
                                       mesh.vertices.data(), mesh.vertexCount);
  if (b->outsideView) return;
  const SceneObject& o = CurrentScene(state_).objects[size_t(index)];
  b->grid = b->TakeGrid(mesh, o.gridRows, o.gridColumns);
  if (!b->grid) b->shared.Build(mesh.vertices.data(), mesh.vertexCount);
}

MeshPipeline::~MeshPipeline() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  queuedChanged_.notify_one();
  worker_.join();
}

void MeshPipeline::WaitUntilBuilt(int count) {
  std::unique_lock<std::mutex> lock(mutex_);
  builtChanged_.wait(lock, [&] { return builtCount_ >= count; });
}

MeshView MeshPipeline::Take(int index) {
  if (Busy() && indices_[size_t(taken_ % kSlots)] == index) {
    WaitUntilBuilt(taken_ + 1);
    const Built& b = built_[size_t(taken_ % kSlots)];
    ++taken_;
    return b.View();
  }
  // Not queued: the queue is empty (the walk queues only the builds that come next), so once
  // the worker has finished what was queued the build happens here.
  WaitUntilBuilt(queued_);
  CurrentScene(state_).currentObject = uint8_t(index);
  BuildCurrentObject(state_);
  Keep(index, &here_);
  return here_.View();
}

bool MeshPipeline::BuildAhead(int index) {
  // One slot stays with the mesh being drawn.
  if (queued_ - taken_ >= kSlots - 1) return false;
  indices_[size_t(queued_ % kSlots)] = index;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++queued_;
    queuedForWorker_ = queued_;
  }
  queuedChanged_.notify_one();
  if (!worker_.joinable()) worker_ = std::thread(&MeshPipeline::Work, this);
  return true;
}

void MeshPipeline::Work() {
  for (int entry = 0;; ++entry) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      queuedChanged_.wait(lock, [&] { return stop_ || queuedForWorker_ > entry; });
      if (queuedForWorker_ <= entry) return;  // stopped with nothing left to build
    }
    const int index = indices_[size_t(entry % kSlots)];
    CurrentScene(state_).currentObject = uint8_t(index);
    BuildCurrentObject(state_);
    Keep(index, &built_[size_t(entry % kSlots)]);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      builtCount_ = entry + 1;
    }
    builtChanged_.notify_one();
  }
}

}  // namespace quob
