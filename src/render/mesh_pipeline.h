#pragma once

#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "app/project_state.h"
#include "platform/shared_vertices.h"

namespace quob {

// A built mesh as the renderer draws it: the distinct vertices of its triangle list and three
// indices per triangle, or, for a mesh drawn without an effect that lies wholly outside the
// view volume (and so can give no pixel), nothing but that fact.
struct MeshView {
  const MeshVertex* vertices = nullptr;
  int vertexCount = 0;
  const uint32_t* indices = nullptr;
  int triangleCount = 0;
  bool outsideView = false;
};

// The meshes of one walk over a scene's objects, built in the walk's order and reduced to their
// distinct vertices (the builder writes every grid point six times). The walk's projection and
// effect block must stay as they are while builds are queued. While the device draws one
// object, a worker thread builds the next few: the walk queues a build ahead
// (BuildAhead) only where it knows which object comes next and that nothing the builder reads
// changes before it gets there. Every object is still built once, from the same state and in
// the same order, so the meshes (and what the builds leave in TimeScale) are exactly those of
// building each when its turn comes.
//
// While builds are queued, the walk's thread must not touch state.mesh, TimeScale or the
// current scene's current-object index, nor change anything the builder reads.
class MeshPipeline {
 public:
  explicit MeshPipeline(ProjectState& state) : state_(state) {}
  ~MeshPipeline();
  MeshPipeline(const MeshPipeline&) = delete;
  MeshPipeline& operator=(const MeshPipeline&) = delete;

  // The mesh of object `index` of the current scene: the build queued for it, or a build now
  // (which makes it the current object). Valid until the next Take.
  MeshView Take(int index);

  // Queues the build of object `index`, to be taken after the ones queued before it; false
  // when the queue is full.
  bool BuildAhead(int index);
  // Whether builds are queued that have not been taken.
  bool Busy() const { return taken_ < queued_.load(std::memory_order_relaxed); }
  // The object queued last, -1 when none is queued.
  int LastQueued() const { return Busy() ? indices_[size_t((queued_ - 1) % kSlots)] : -1; }

 private:
  // The entry being drawn and the builds queued behind it share the slots.
  static constexpr int kSlots = 32;
  struct Built {
    // A mesh made of one grid: the grid points and the grid's triangles. Otherwise the
    // distinct vertices of the list.
    bool grid = false;
    std::vector<MeshVertex> gridPoints;
    std::vector<uint32_t> gridIndices;
    int gridRows = -1, gridColumns = -1;  // of gridIndices
    SharedVertices shared;
    int triangleCount = 0;
    bool outsideView = false;
    MeshView View() const;
    // Takes the grid when the list is exactly its triangles; false otherwise.
    bool TakeGrid(const MeshBuffers& mesh, int rows, int columns);
  };
  void Work();
  // Takes what the builder has just made in state.mesh for object `index`.
  void Keep(int index, Built* b) const;

  ProjectState& state_;
  std::array<int, kSlots> indices_{};
  std::array<Built, kSlots> built_{};
  Built here_;  // the build made on the walk's own thread
  // Entries are numbered in queue order. The walk's thread writes queued_ and taken_, the
  // worker builtCount_; a build takes a few hundred microseconds at most, so both sides wait
  // for the other by polling rather than by sleeping on the scheduler.
  std::atomic<int> queued_{0};
  std::atomic<int> builtCount_{0};
  int taken_ = 0;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace quob
