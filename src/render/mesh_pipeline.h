#pragma once

#include <array>
#include <condition_variable>
#include <mutex>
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
// distinct vertices (the builder writes every grid point six times). While the device draws one
// object, a worker thread builds the next ones: the walk queues a build ahead (BuildAhead) only
// where it knows which object comes next and that nothing the builder reads changes before it
// gets there. Every object is still built once, from the same state and in the same order, so
// the meshes (and what the builds leave in TimeScale) are exactly those of building each when
// its turn comes.
//
// While builds are queued, the walk's thread must not touch state.mesh, TimeScale or the
// current scene's current-object index, nor change anything the builder reads, the projection
// or the effect block.
class MeshPipeline {
 public:
  explicit MeshPipeline(ProjectState& state) : state_(state), built_(kSlots) {}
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
  bool Busy() const { return taken_ < queued_; }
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
  // Blocks until the worker has built `count` entries.
  void WaitUntilBuilt(int count);
  // Takes what the builder has just made in state.mesh for object `index`.
  void Keep(int index, Built* b) const;

  ProjectState& state_;
  std::array<int, kSlots> indices_{};
  std::vector<Built> built_;  // kSlots entries
  Built here_;                // the build made on the walk's own thread
  // Entries are numbered in queue order. The walk's thread owns queued_ and taken_; the counts
  // the two threads share are guarded by mutex_, and each side sleeps on its condition until
  // the other has moved on (a machine may have fewer cores than busy threads).
  int queued_ = 0;
  int taken_ = 0;
  std::mutex mutex_;
  std::condition_variable queuedChanged_;  // the worker waits for builds to be queued
  std::condition_variable builtChanged_;   // the walk waits for builds to finish
  int queuedForWorker_ = 0;                // queued_ as the worker may read it
  int builtCount_ = 0;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace quob
