#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/project_state.h"

namespace quob {

// Clone layouts ("type" in the objects window's "clones" group).
enum CloneType : uint8_t {
  kCloneRotateXz = 0,
  kCloneRotateXy = 1,
  kCloneRotateZy = 2,
  kCloneLineX = 3,
  kCloneLineY = 4,
  kCloneLineZ = 5,
  kCloneGroup = 6,
  kCloneZoomXyz = 7,
  kCloneRingXy = 8,
  kCloneModifierRepeat = 9,
  kCloneFlipX = 10,
  kCloneFlipY = 11,
  kCloneFlipZ = 12,
  kCloneRandXyz = 13,
  kCloneRandXz = 14,
  kCloneRandSphere = 15,
};
constexpr int kCloneTypeCount = 16;
extern const std::array<const char*, kCloneTypeCount> kCloneTypeNames;

// Regenerates the clone copies of a scene: every object o with a clone count n > 0, in index
// order, overwrites slots o + 1 .. o + n with copies of itself placed by its layout (copies
// written earlier in the pass expand in turn). Slots past the 256 that a scene has are not
// written. Modifier entries that would lie past the 64 of a stack are not written either.
void ExpandClones(Scene& scene);

// The same for the current scene, as the renderer does before it draws a scene. Every slot it
// writes is recorded in state.cloneCopies with what the slot held before the expansion first
// wrote it, so that saving can put back what the user made.
void ExpandClonesOfCurrentScene(ProjectState& state);

// The object whose edits last for slot `slot`: a generated clone copy is written again from its
// source at every draw, so for a copy that takes its source's object record (every layout but
// "group") this is the source, followed back to an object that is no such copy; for any other
// slot, the slot itself.
int EditableObjectOf(const Scene& scene, int slot);

// Puts the generated copies of scene `scene` back to what the user made and forgets them. Edits
// that move a scene's objects to other slots do this first: the records would not fit the moved
// objects, and the next draw generates the copies again.
void PutBackCloneCopies(ProjectState& state, int scene);

// The clone reset of saving, exporting and comparing: while it lives, every generated copy of
// every scene a frame has drawn holds what its slot held before the expansion wrote it (fields
// and modifier entries, count included), so that only what the user made is written; when it
// goes, the copies are back as they were, so nothing changes for the windows or the next frame.
// A slot whose content changed since the expansion wrote it is not a generated copy any more and
// is left alone.
class CloneResetScope {
 public:
  explicit CloneResetScope(ProjectState& state);
  ~CloneResetScope();
  CloneResetScope(const CloneResetScope&) = delete;
  CloneResetScope& operator=(const CloneResetScope&) = delete;

 private:
  ProjectState& state_;
  std::vector<std::pair<uint8_t, uint8_t>> restored_;  // (scene, slot)
};

}  // namespace quob
