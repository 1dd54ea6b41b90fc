// The commands that animate the parameters of another step. They never touch the picture; while
// TextureAnimationLock is 1 they do nothing at all.

#include <cmath>
#include <cstdint>

#include "texture/command_routines.h"
#include "texture/real_conversion.h"

namespace quob {

namespace {

bool IsAnimationRow(int row) {
  return row >= kRowSetTxBase && row <= kRowCycleAnimP;
}

void StoreSlots(ProjectState& state, const CommandArgs& a, std::array<int32_t, 7>& slots) {
  if (state.textures.animationLock != 0) return;
  for (int k = 0; k < 7; ++k) slots[k] = a.p[k];
}

void SetTxBase(ProjectState& s, const CommandArgs& a) {
  StoreSlots(s, a, s.textures.animation.base);
}
void SetTxAmp(ProjectState& s, const CommandArgs& a) {
  StoreSlots(s, a, s.textures.animation.amplitude);
}
void SetTxSpd(ProjectState& s, const CommandArgs& a) {
  StoreSlots(s, a, s.textures.animation.speed);
}
void SetTxFz(ProjectState& s, const CommandArgs& a) {
  StoreSlots(s, a, s.textures.animation.phase);
}

enum class Wave { kSin, kAbsSin, kCycle };

// Rewrites parameters 1..7 of step `target` from the animation slots and AnimationTime.
void Animate(ProjectState& state, int target, Wave wave) {
  TextureStore& t = state.textures;
  if (t.animationLock != 0) return;
  // The step number comes from a parameter (0..255) while a slot has records 0..254.
  if (target < 0 || target >= kProgramRecords) return;
  TextureCommand& step = t.slots[t.currentTexture].program[target];
  if (IsAnimationRow(step.command)) return;
  const AnimationSettings& an = t.animation;
  const double T = state.render.animationTime;
  for (int k = 0; k < 7; ++k) {
    const double angle = (an.speed[k] * T + an.phase[k]) * 0.0078125;
    int64_t v;
    switch (wave) {
      case Wave::kSin:
        v = TruncToInt64(std::sin(angle) * an.amplitude[k] + an.base[k]);
        break;
      case Wave::kAbsSin:
        v = TruncToInt64(std::fabs(std::sin(angle)) * an.amplitude[k] + an.base[k]);
        break;
      case Wave::kCycle:
      default: {
        const int64_t steps = TruncToInt64((an.speed[k] * T + an.phase[k]) * -0.0078125);
        // Wrapping 64-bit arithmetic; only the low byte is kept.
        const uint64_t prod =
            static_cast<uint64_t>(steps) * static_cast<uint64_t>(int64_t(an.amplitude[k]));
        v = static_cast<int64_t>((static_cast<uint64_t>(int64_t(an.base[k])) - prod) & 255u);
        break;
      }
    }
    step.params[k] = static_cast<int32_t>(v);
  }
}

void SinAnimP(ProjectState& s, const CommandArgs& a) {
  Animate(s, a.p[0], Wave::kSin);
}
void AbsSinAnimP(ProjectState& s, const CommandArgs& a) {
  Animate(s, a.p[0], Wave::kAbsSin);
}
void CycleAnimP(ProjectState& s, const CommandArgs& a) {
  Animate(s, a.p[0], Wave::kCycle);
}

}  // namespace

void RegisterAnimationCommands(CommandRoutines& r) {
  r.byRow[kRowSetTxBase] = SetTxBase;
  r.byRow[kRowSetTxAmp] = SetTxAmp;
  r.byRow[kRowSetTxSpd] = SetTxSpd;
  r.byRow[kRowSetTxFz] = SetTxFz;
  r.byRow[kRowSinAnimP] = SinAnimP;
  r.byRow[kRowAbsSinAnimP] = AbsSinAnimP;
  r.byRow[kRowCycleAnimP] = CycleAnimP;
}

}  // namespace quob
