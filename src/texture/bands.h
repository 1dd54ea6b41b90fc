#pragma once

#include <algorithm>
#include <cstdint>

#include "app/project_state.h"

namespace quob {

// The slowest commands compute each pixel on its own, so their rows can be shared out in bands
// over the state's workers: a band computes exactly what one pass over the whole picture does
// for those rows, and the bytes do not depend on how the picture is split.

// At most this many bands, so that a command can give each its own scratch in the work area.
constexpr int kMaxBands = 64;

// The bands rows 0 .. rows - 1 are split into: one without workers, otherwise a few per thread
// (rows differ in cost) of at least eight rows each.
inline int BandCount(const ProjectState& state, int rows) {
  const int concurrency = state.services.workers->Concurrency();
  if (concurrency <= 1) return 1;
  return std::clamp(std::min(4 * concurrency, rows / 8), 1, kMaxBands);
}

// Runs body(band, from, to) for every band [from, to) of rows 0 .. rows - 1 and returns when
// all are done; band numbers run from 0 to BandCount - 1.
template <typename Body>
void ForEachBand(ProjectState& state, int rows, const Body& body) {
  const int bands = BandCount(state, rows);
  if (bands <= 1) {
    body(0, 0, rows);
    return;
  }
  state.services.workers->ParallelFor(bands, [&](int b) {
    body(b, int(int64_t(rows) * b / bands), int(int64_t(rows) * (b + 1) / bands));
  });
}

}  // namespace quob
