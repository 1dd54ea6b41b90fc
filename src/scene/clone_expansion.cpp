#include "scene/clone_expansion.h"

#include <algorithm>
#include <cmath>

#include "platform/crt_random.h"
#include "scene/modifier_table.h"
#include "scene/point3.h"
#include "scene/scene_access.h"

namespace quob {

const std::array<const char*, kCloneTypeCount> kCloneTypeNames = {
    "rotate xz", "rotate xy", "rotate zy",    "line x",       "line y", "line z",
    "group",     "zoom xyz",  "ring xy w/rt", "modifer-def.", "flip-x", "flip-y",
    "flip-z",    "rand xyz",  "rand xz",      "rand sphere"};

namespace {

// A placement result stored in a signed 16-bit field: truncated towards zero, low 16 bits kept.
int16_t StoreTruncated(double value) {
  const double t = std::trunc(value);
  // No layout comes near the 64-bit range; a value beyond it (or not a number) is stored as 0.
  if (!(std::fabs(t) < 9.2e18)) return 0;
  return int16_t(uint16_t(uint64_t(int64_t(t))));
}

// The rotate layouts: copy q at angle d = 360 q / (n + 1) of the circle of radius c1 that passes
// through the source, centred c1 along the first axis: first = origin1 + c1 - c1 cos d,
// second = origin2 - c1 sin d.
void PlaceOnCircle(int16_t& first, int16_t& second, double origin1, double origin2, double c1,
                   int q, int n) {
  const double d = 360 * q / (n + 1);
  first = StoreTruncated(origin1 + c1 - c1 * std::cos(d * kRadiansPerDegree));
  second = StoreTruncated(origin2 - c1 * std::sin(d * kRadiansPerDegree));
}

// The layouts that append a turning or mirroring entry after the source's entries.
bool AddsEntry(int type) {
  return type == kCloneRotateXz || type == kCloneRotateXy || type == kCloneRotateZy ||
         type == kCloneFlipX || type == kCloneFlipY || type == kCloneFlipZ;
}

// Writes the entry a rotate or flip layout adds at index m. Its other parameters are cleared:
// the added type reads none of them, and the copy then holds no stale values.
void SetAddedEntry(ModifierStack& stack, int m, uint8_t type, int p4) {
  if (m >= kModifierCapacity) return;
  Modifier& e = stack.entries[size_t(m)];
  e = Modifier{};
  e.type = type;
  e.p[4] = int16_t(p4);
}

uint8_t MirroredNormalMode(uint8_t mode) {
  switch (mode) {
    case 0:
      return 2;
    case 2:
      return 0;
    case 3:
      return 4;
    case 4:
      return 3;
    default:
      return mode;
  }
}

// Copy step: the source's record (except for "group") and modifier entries into slot k.
void CopySource(Scene& s, int o, int k, int type) {
  if (type != kCloneGroup) s.objects[size_t(k)] = s.objects[size_t(o)];
  const ModifierStack& src = s.stacks[size_t(o)];
  ModifierStack& dst = s.stacks[size_t(k)];
  const int m = std::min<int>(src.count, kModifierCapacity);
  std::copy_n(src.entries.begin(), m, dst.entries.begin());
  const int wanted = AddsEntry(type) ? std::min(m + 1, kModifierCapacity) : m;
  dst.count = uint8_t(std::max<int>(std::min<int>(dst.count, kModifierCapacity), wanted));
}

// "modifer-def.": the source's last c entries appended q times to the copy. c is limited to the
// entries the source has (a larger or negative coefficient would read entries that are not part
// of the stack).
void RepeatLastEntries(Scene& s, int o, int k, int q, int c1) {
  const ModifierStack& src = s.stacks[size_t(o)];
  ModifierStack& dst = s.stacks[size_t(k)];
  const int m = std::min<int>(src.count, kModifierCapacity);
  const int c = std::clamp(c1, 0, m);
  for (int rep = 1; rep <= q; ++rep) {
    for (int e = 0; e < c; ++e) {
      const int to = m + (rep - 1) * c + e;
      if (to >= kModifierCapacity) break;
      dst.entries[size_t(to)] = src.entries[size_t(m - c + e)];
    }
  }
  const int previous = std::min<int>(s.stacks[size_t(k - 1)].count, kModifierCapacity);
  dst.count = uint8_t(std::min(previous + c, kModifierCapacity));
}

void ExpandSource(Scene& s, int o) {
  const CloneSettings cs = s.clones[size_t(o)];
  const int n = cs.count;
  const int type = cs.type;
  const int last = std::min(o + n, kObjectSlots - 1);
  CrtRandom rng;
  rng.Seed(uint32_t(int32_t(cs.coeff2)));

  for (int k = o + 1; k <= last; ++k) CopySource(s, o, k, type);

  const SceneObject& src = s.objects[size_t(o)];
  const double x0 = src.posX, y0 = src.posY, z0 = src.posZ;
  const double c1 = cs.coeff1;
  const int m = std::min<int>(s.stacks[size_t(o)].count, kModifierCapacity);
  for (int q = 1; o + q <= last; ++q) {
    const int k = o + q;
    SceneObject& copy = s.objects[size_t(k)];
    ModifierStack& stack = s.stacks[size_t(k)];
    switch (type) {
      case kCloneRotateXz:
        PlaceOnCircle(copy.posX, copy.posZ, x0, z0, c1, q, n);
        SetAddedEntry(stack, m, kModGlRotateY, -256 * q / (n + 1));
        break;
      case kCloneRotateXy:
        PlaceOnCircle(copy.posX, copy.posY, x0, y0, c1, q, n);
        SetAddedEntry(stack, m, kModGlRotateZ, 256 * q / (n + 1));
        break;
      case kCloneRotateZy:
        PlaceOnCircle(copy.posZ, copy.posY, z0, y0, c1, q, n);
        SetAddedEntry(stack, m, kModGlRotateX, 256 * q / (n + 1));
        break;
      case kCloneLineX:
        copy.posX = StoreTruncated(q * c1 + x0);
        break;
      case kCloneLineY:
        copy.posY = StoreTruncated(q * c1 + y0);
        break;
      case kCloneLineZ:
        copy.posZ = StoreTruncated(q * c1 + z0);
        break;
      case kCloneZoomXyz: {
        const SceneObject& prev = s.objects[size_t(k - 1)];
        copy.sizeX = StoreTruncated(prev.sizeX * c1 / 256);
        copy.sizeY = StoreTruncated(prev.sizeY * c1 / 256);
        copy.sizeZ = StoreTruncated(prev.sizeZ * c1 / 256);
        break;
      }
      case kCloneRingXy: {
        const double d = (360 * q / n) * kRadiansPerDegree;
        copy.posX = StoreTruncated(x0 - c1 * std::cos(d));
        copy.posY = StoreTruncated(y0 - c1 * std::sin(d));
        break;
      }
      case kCloneModifierRepeat:
        RepeatLastEntries(s, o, k, q, cs.coeff1);
        break;
      case kCloneFlipX:
      case kCloneFlipY:
      case kCloneFlipZ:
        SetAddedEntry(stack, m, uint8_t(kModGlFlipX + (type - kCloneFlipX)), 0);
        copy.normalMode = MirroredNormalMode(copy.normalMode);
        break;
      case kCloneRandXyz:
        copy.posX = StoreTruncated((rng.Next() - 16384) * c1 / 256 + copy.posX);
        copy.posY = StoreTruncated((rng.Next() - 16384) * c1 / 256 + copy.posY);
        copy.posZ = StoreTruncated((rng.Next() - 16384) * c1 / 256 + copy.posZ);
        break;
      case kCloneRandXz:
        copy.posX = StoreTruncated((rng.Next() - 16384) * c1 / 256 + copy.posX);
        copy.posZ = StoreTruncated((rng.Next() - 16384) * c1 / 256 + copy.posZ);
        break;
      case kCloneRandSphere: {
        const double a = 7.0 * rng.Next() / 32768;
        const double b = 7.0 * rng.Next() / 32768;
        const double r = 64 * c1;
        copy.posX = StoreTruncated(copy.posX - r * std::cos(a) * std::sin(b));
        copy.posY = StoreTruncated(copy.posY + r * std::cos(a) * std::cos(b));
        copy.posZ = StoreTruncated(copy.posZ - r * std::sin(a));
        break;
      }
      default:  // "group" and unknown layouts: the copy step is all
        break;
    }
  }
}

// The slots source o writes: o + 1 .. o + n, as far as the scene's slots reach.
int LastCopySlot(const Scene& s, int o) {
  return std::min(o + int(s.clones[size_t(o)].count), kObjectSlots - 1);
}

bool HoldsGenerated(const Scene& s, int k, const CloneCopySlot& r) {
  return s.objects[size_t(k)] == r.generatedObject && s.stacks[size_t(k)] == r.generatedStack;
}

// Before source o writes its copies: a slot not recorded yet, or changed since the expansion
// wrote it, holds what the user made.
void RecordBeforeExpansion(Scene& s, CloneCopies& copies, int scene, int o) {
  for (int k = o + 1; k <= LastCopySlot(s, o); ++k) {
    CloneCopySlot& r = copies.At(scene, k);
    if (copies.Recorded(scene, k) && HoldsGenerated(s, k, r)) continue;
    r.madeObject = s.objects[size_t(k)];
    r.madeStack = s.stacks[size_t(k)];
    copies.SetRecorded(scene, k, true);
  }
}

void RecordAfterExpansion(const Scene& s, CloneCopies& copies, int scene, int o) {
  for (int k = o + 1; k <= LastCopySlot(s, o); ++k) {
    CloneCopySlot& r = copies.At(scene, k);
    r.generatedObject = s.objects[size_t(k)];
    r.generatedStack = s.stacks[size_t(k)];
  }
}

void Expand(Scene& scene, CloneCopies* copies, int sceneIndex) {
  for (int o = 0; o < scene.objectCount; ++o) {
    if (scene.clones[size_t(o)].count == 0) continue;
    if (copies) RecordBeforeExpansion(scene, *copies, sceneIndex, o);
    ExpandSource(scene, o);
    if (copies) RecordAfterExpansion(scene, *copies, sceneIndex, o);
  }
}

// Writes what the user made into every recorded slot that still holds its generated copy; calls
// `restored` for each.
template <typename Restored>
void PutBackScene(Scene& s, CloneCopies& copies, int scene, Restored restored) {
  if (!copies.AnyRecorded(scene)) return;
  for (int k = 0; k < kObjectSlots; ++k) {
    if (!copies.Recorded(scene, k)) continue;
    const CloneCopySlot& r = copies.At(scene, k);
    if (!HoldsGenerated(s, k, r)) continue;
    s.objects[size_t(k)] = r.madeObject;
    s.stacks[size_t(k)] = r.madeStack;
    restored(k);
  }
}

}  // namespace

void ExpandClones(Scene& scene) {
  Expand(scene, nullptr, 0);
}

void ExpandClonesOfCurrentScene(ProjectState& state) {
  const int scene = state.scenes.currentScene % kSceneCapacity;
  Expand(state.scenes.scenes[size_t(scene)], &state.cloneCopies, scene);
}

int EditableObjectOf(const Scene& scene, int slot) {
  for (;;) {
    // The expansion visits the sources in index order, so the last one to write the slot's
    // record is the highest source before it that reaches it.
    int source = -1;
    for (int o = std::min(slot, int(scene.objectCount)) - 1; o >= 0 && source < 0; --o) {
      const CloneSettings& c = scene.clones[size_t(o)];
      if (c.count > 0 && c.type != kCloneGroup && LastCopySlot(scene, o) >= slot) source = o;
    }
    if (source < 0) return slot;
    slot = source;
  }
}

void PutBackCloneCopies(ProjectState& state, int scene) {
  if (scene < 0 || scene >= kSceneCapacity) return;
  PutBackScene(state.scenes.scenes[size_t(scene)], state.cloneCopies, scene, [](int) {});
  state.cloneCopies.Forget(scene);
}

CloneResetScope::CloneResetScope(ProjectState& state) : state_(state) {
  for (int sc = 0; sc < kSceneCapacity; ++sc) {
    PutBackScene(state.scenes.scenes[size_t(sc)], state.cloneCopies, sc,
                 [&](int k) { restored_.emplace_back(uint8_t(sc), uint8_t(k)); });
  }
}

CloneResetScope::~CloneResetScope() {
  for (const auto& [sc, k] : restored_) {
    Scene& s = state_.scenes.scenes[sc];
    const CloneCopySlot& r = state_.cloneCopies.At(sc, k);
    s.objects[k] = r.generatedObject;
    s.stacks[k] = r.generatedStack;
  }
}

}  // namespace quob
