/*
 * Caches anima terms and cosine/sine pairs in small tables. A hash picks one slot, the full key is
 * compared, and a mismatch recomputes and overwrites the slot, so a collision costs time but never
 * gives a wrong value.
 */
#include "scene/stack_memo.h"

#include <bit>
#include <cmath>

namespace quob {

StackMemo::StackMemo(double time) : time_(time) {
  for (TermSlot& s : terms_) s = {0, 0, 0, -1, 0};
  for (AngleSlot& s : angles_) s = {0, false, 1, 0};
  for (AngleSlot& s : waves_) s = {0, false, 1, 0};
}

double StackMemo::Term(const AnimaState& state, int k) {
  const int32_t a = state.amplitude[size_t(k)];
  if (a == 0) return 0;
  // The saw-tooth scales the phase of P0..P2 and of P3..P4 differently: part of the key.
  const int32_t mode = state.mode * 2 + (k < 3 ? 0 : 1);
  const int32_t speed = state.speed[size_t(k)];
  const int32_t phase = state.phase[size_t(k)];
  const uint32_t hash = uint32_t(speed) * 0x9E3779B1u ^ uint32_t(phase) * 0x85EBCA77u ^
                        uint32_t(a) * 0xC2B2AE3Du ^ uint32_t(mode);
  TermSlot& slot = terms_[(hash >> 16) % terms_.size()];
  if (slot.mode != mode || slot.speed != speed || slot.phase != phase || slot.amplitude != a) {
    slot = {speed, phase, a, mode, AnimaTerm(state, k, time_)};
  }
  return slot.value;
}

void StackMemo::Lookup(AngleSlot* slots, size_t count, double angle, double* cosine, double* sine) {
  // Comparing bits rather than doubles keeps 0.0 and -0.0 apart and lets a NaN match itself. The
  // used flag is needed because angle 0.0 has the same bits as an empty slot.
  const uint64_t bits = std::bit_cast<uint64_t>(angle);
  // The shift leaves the top 12 bits, 0 to 4095, enough to reach all 16 or 256 slots.
  AngleSlot& slot = slots[((bits * 0x9E3779B97F4A7C15ull) >> 52) % count];
  if (!slot.used || slot.bits != bits) slot = {bits, true, std::cos(angle), std::sin(angle)};
  *cosine = slot.cosine;
  *sine = slot.sine;
}

void StackMemo::SinCos(double angle, double* cosine, double* sine) {
  Lookup(angles_.data(), angles_.size(), angle, cosine, sine);
}

void StackMemo::WaveSinCos(double angle, double* cosine, double* sine) {
  Lookup(waves_.data(), waves_.size(), angle, cosine, sine);
}

}  // namespace quob
