#include "texture/slot_regeneration.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>

#include "texture/program_editing.h"
#include "texture/stages.h"
#include "texture/upload.h"

namespace quob {

namespace {

// Whether one of the program's steps draws a frame of the 3D view.
bool DrawsScene(const TextureSlot& slot) {
  for (int i = 1; i < slot.stageCount && i < kProgramRecords; ++i) {
    if (slot.program[size_t(i)].command == kRowRenderScene) return true;
  }
  return false;
}

// Whether an AddSprite step reads a stage its program has not written yet: what earlier work
// left there, which only a run in slot order reproduces.
bool ReadsLeftoverStage(const TextureSlot& slot) {
  for (int i = 1; i < slot.stageCount && i < kProgramRecords; ++i) {
    const TextureCommand& rec = slot.program[size_t(i)];
    if (rec.command != kRowAddSprite) continue;
    const int stage = std::max(rec.params[2], 1);  // as the interpreter raises it
    if (stage > i && stage < StageCapacity(slot.storedSize)) return true;
  }
  return false;
}

void RegenerateOneByOne(ProjectState& state, const std::vector<int>& slots,
                        const SlotRegenerated& regenerated) {
  for (int s : slots) {
    MakeTextureCurrent(state, s, ReplayMode::kPlain);
    UploadTexture(state);
    const TextureStore& t = state.textures;
    regenerated(s, StagePointer(state, t.viewStage), t.textureSize);
  }
}

// How many of the parameter controls a replay of the slot loads: the replay writes the first
// values of each step into them (the clamped stage references included) and leaves the rest.
int ControlsLoaded(const TextureStore& t, const TextureSlot& slot) {
  int count = 0;
  for (int i = 1; i < slot.stageCount && i < kProgramRecords; ++i) {
    const int row = slot.program[size_t(i)].command;
    if (row >= 0 && row < kCommandRowCount) count = std::max(count, t.table.rows[row].paramCount);
  }
  return std::min(count, 7);
}

// The controls after a slot's replay: the values it loaded over those it found.
void LoadControls(std::array<int32_t, 7>& controls, const std::array<int32_t, 7>& after,
                  int loaded) {
  std::copy(after.begin(), after.begin() + loaded, controls.begin());
}

// A finished picture waiting for its upload; the buffers are reused from slot to slot.
struct Picture {
  std::unique_ptr<uint8_t[]> bytes;
  size_t capacity = 0;
  int size = 0;
  std::array<int32_t, 7> controls{};  // the parameter controls after the slot's replay

  void Take(const uint8_t* from, int s) {
    const size_t n = PictureBytes(s);
    if (capacity < n) bytes.reset(new uint8_t[n]), capacity = n;
    std::memcpy(bytes.get(), from, n);
    size = s;
  }
};

// One regeneration run. The workers hold it too: one that starts after the run has ended finds
// nothing left to do.
struct Run {
  enum class Kind {
    kShared,  // computed by whichever thread takes it first
    kInPlace  // RenderScene, and the last slot: the calling thread, at the slot's place
  };
  std::vector<int> slots;  // by position
  std::vector<Kind> kind;
  std::vector<int> shared;    // the positions of kind kShared, in order
  std::vector<size_t> bytes;  // picture bytes by position

  // What the workers' states start from; none of it changes during the run.
  TextureStore textures;
  FontState font;
  ProgramFolder folder;
  double animationTime = 0;
  WorkerPool* workers = nullptr;

  std::mutex mutex;
  std::condition_variable changed;  // a picture is ready, an upload was made
  size_t nextShared = 0;            // index into `shared` of the next position to take
  int uploaded = 0;                 // positions uploaded
  size_t heldBytes = 0;             // pictures of shared positions taken and not yet uploaded
  std::vector<Picture> ready;       // by position, filled when ready[p].size > 0
  std::vector<Picture> spare;

  // Under the mutex: the next shared position that may be taken now, or -1. The pictures
  // waiting for their upload are bounded, as slow slots hold up the uploads behind them; the
  // position everyone waits for may always be taken.
  int TakeShared() {
    if (nextShared >= shared.size()) return -1;
    const int p = shared[nextShared];
    if (p != uploaded && heldBytes + bytes[size_t(p)] > kHeldBytes) return -1;
    heldBytes += bytes[size_t(p)];
    ++nextShared;
    return p;
  }
  static constexpr size_t kHeldBytes = size_t{256} << 20;
  Picture SparePicture() {
    if (spare.empty()) return {};
    Picture p = std::move(spare.back());
    spare.pop_back();
    return p;
  }
};

std::unique_ptr<ProjectState> MakeWorkerState(const Run& run) {
  std::unique_ptr<ProjectState> own = CreateProjectState(run.folder);
  own->services.workers = run.workers;
  own->textures = run.textures;
  own->font = run.font;
  own->render.animationTime = run.animationTime;
  return own;
}

// Regenerates `slot` in `own` and keeps the picture the texture view would show.
void RegenerateInto(ProjectState& own, int slot, Picture& picture) {
  MakeTextureCurrent(own, slot, ReplayMode::kPlain);
  picture.Take(StagePointer(own, own.textures.viewStage), own.textures.textureSize);
  picture.controls = own.textures.sliders;
}

void Work(const std::shared_ptr<Run>& run) {
  std::unique_ptr<ProjectState> own;  // made when the first slot is taken
  std::unique_lock<std::mutex> lock(run->mutex);
  for (;;) {
    int position = -1;
    run->changed.wait(lock, [&] {
      position = run->TakeShared();
      return position >= 0 || run->nextShared >= run->shared.size();
    });
    if (position < 0) break;
    Picture picture = run->SparePicture();
    lock.unlock();
    if (!own) own = MakeWorkerState(*run);
    RegenerateInto(*own, run->slots[size_t(position)], picture);
    lock.lock();
    run->ready[size_t(position)] = std::move(picture);
    run->changed.notify_all();
  }
  lock.unlock();
  own.reset();
}

void RegenerateSideBySide(ProjectState& state, const std::vector<int>& slots,
                          const SlotRegenerated& regenerated) {
  TextureStore& t = state.textures;
  auto run = std::make_shared<Run>();
  run->slots = slots;
  const int n = int(slots.size());
  run->kind.assign(size_t(n), Run::Kind::kShared);
  run->bytes.resize(size_t(n));
  for (int p = 0; p < n; ++p) {
    run->bytes[size_t(p)] = PictureBytes(t.slots[size_t(slots[size_t(p)])].storedSize);
    const bool inPlace = p == n - 1 || DrawsScene(t.slots[size_t(slots[size_t(p)])]);
    if (inPlace) run->kind[size_t(p)] = Run::Kind::kInPlace;
    if (!inPlace) run->shared.push_back(p);
  }
  WorkerPool& workers = *state.services.workers;
  run->textures = t;
  run->font = state.font;
  run->folder = state.programFolder;
  run->animationTime = state.render.animationTime;
  run->workers = &workers;
  run->ready.resize(size_t(n));

  // A worker's own state costs a few milliseconds to make (tens of megabytes of tables), so a
  // worker joins in for every few million pixel steps of shared work (commands take 0.1 to
  // 3 ns per pixel, the slowest share out their rows on the idle threads themselves). The
  // workers' states and stages together stay within a quarter of the machine's memory.
  constexpr int64_t kPixelStepsPerWorker = int64_t{4} << 20;
  int64_t pixelSteps = 0;
  size_t largestStages = 0;
  for (int p : run->shared) {
    const TextureSlot& slot = t.slots[size_t(slots[size_t(p)])];
    pixelSteps += int64_t(slot.stageCount - 1) * slot.storedSize * slot.storedSize;
    largestStages =
        std::max(largestStages, size_t(slot.stageCount + 1) * PictureBytes(slot.storedSize));
  }
  const int64_t byMemory =
      int64_t(WorkerPool::MachineMemoryBytes() / 4 / (sizeof(ProjectState) + largestStages));
  const int helpers = int(std::min<int64_t>({workers.threads(), int64_t(run->shared.size()),
                                             pixelSteps / kPixelStepsPerWorker, byMemory}));
  for (int h = 0; h < helpers; ++h) workers.Post([run] { Work(run); });

  // This thread uploads in slot order, runs the in-place slots and, while it waits, computes
  // shared slots in the project's own state (the last slot, computed last, puts its stages
  // back). `controls` are the parameter controls as the slots uploaded so far would have left
  // them running here one after the other; the in-place slots run on top of them.
  std::array<int32_t, 7> controls = t.sliders;
  auto finish = [&](int slot, const uint8_t* picture, int size,
                    const std::array<int32_t, 7>& after) {
    UploadPicture(state, slot, picture, size);
    LoadControls(controls, after, ControlsLoaded(t, t.slots[size_t(slot)]));
    regenerated(slot, picture, size);
  };
  std::unique_lock<std::mutex> lock(run->mutex);
  while (run->uploaded < n) {
    const int p = run->uploaded;
    const int slot = slots[size_t(p)];
    Picture& waiting = run->ready[size_t(p)];
    if (waiting.size > 0) {
      Picture picture = std::move(waiting);
      lock.unlock();
      finish(slot, picture.bytes.get(), picture.size, picture.controls);
      lock.lock();
      run->spare.push_back(std::move(picture));
      run->heldBytes -= run->bytes[size_t(p)];
    } else if (run->kind[size_t(p)] == Run::Kind::kInPlace) {
      lock.unlock();
      t.sliders = controls;
      MakeTextureCurrent(state, slot, ReplayMode::kPlain);
      finish(slot, StagePointer(state, t.viewStage), t.textureSize, t.sliders);
      lock.lock();
    } else if (const int q = run->TakeShared(); q >= 0) {
      lock.unlock();
      const int other = slots[size_t(q)];
      MakeTextureCurrent(state, other, ReplayMode::kPlain);
      if (q == p) {
        finish(other, StagePointer(state, t.viewStage), t.textureSize, t.sliders);
        lock.lock();
        run->heldBytes -= run->bytes[size_t(p)];
      } else {
        Picture picture;
        lock.lock();
        picture = run->SparePicture();
        lock.unlock();
        picture.Take(StagePointer(state, t.viewStage), t.textureSize);
        picture.controls = t.sliders;
        lock.lock();
        run->ready[size_t(q)] = std::move(picture);
        continue;  // nothing was uploaded
      }
    } else {
      run->changed.wait(lock);
      continue;
    }
    ++run->uploaded;
    run->changed.notify_all();
  }
}

}  // namespace

void RegenerateSlots(ProjectState& state, const std::vector<int>& slots,
                     const SlotRegenerated& regenerated) {
  if (slots.empty()) return;
  // What the first MakeTextureCurrent does to the records, and each one to its slot's: the
  // working values of the current slot go back into its record, unusable records are repaired.
  // The programs can then be read from the records.
  TextureStore& t = state.textures;
  CommitWorkingValues(state);
  for (int s : slots) MakeSlotRecordUsable(t.slots[size_t(s)]);
  const bool sideBySide = state.services.workers->Concurrency() > 1 && slots.size() > 1 &&
                          std::none_of(slots.begin(), slots.end(), [&](int s) {
                            return ReadsLeftoverStage(state.textures.slots[size_t(s)]);
                          });
  if (sideBySide) {
    RegenerateSideBySide(state, slots, regenerated);
  } else {
    RegenerateOneByOne(state, slots, regenerated);
  }
}

}  // namespace quob
