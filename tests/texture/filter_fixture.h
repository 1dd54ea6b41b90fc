#pragma once

// A small harness for the filter commands: a fresh state at a chosen size, the previous stage
// (stage 1) filled by the test, and the command run at stage 2 through the interpreter with
// the stage discipline (out starts as a copy of previous).

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "support/test_support.h"
#include "texture/interpreter.h"
#include "texture/stages.h"

namespace quob::test {

struct Bgra {
  uint8_t b = 0, g = 0, r = 0, a = 0;
  bool operator==(const Bgra&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Bgra& p) {
  return os << "(b " << int(p.b) << ", g " << int(p.g) << ", r " << int(p.r) << ", a " << int(p.a)
            << ")";
}

inline Bgra Gray(uint8_t v, uint8_t a = 255) {
  return Bgra{v, v, v, a};
}
// The colour bytes only (alpha cleared), for commands that move colour and keep alpha.
inline Bgra ColourOf(Bgra p) {
  return Bgra{p.b, p.g, p.r, 0};
}

class FilterTest : public ::testing::Test {
 protected:
  ProjectState& state() { return fixture_.state(); }
  int size() const { return size_; }

  // Size S and CurrentStage `stage` (out); stages 0 .. stage + 1 zero.
  void UseSize(int s, int stage = 2) {
    size_ = s;
    stage_ = stage;
    state().textures.textureSize = s;
    state().textures.currentStage = stage;
    for (int k = 0; k <= stage + 1; ++k) ClearStage(state(), k);
  }

  uint8_t* Stage(int k) { return StagePointer(state(), k); }
  uint8_t* Prev() { return Stage(stage_ - 1); }
  uint8_t* Out() { return Stage(stage_); }

  Bgra At(const uint8_t* picture, int row, int col) const {
    const uint8_t* p = picture + (size_t(row) * size_ + col) * 4;
    return Bgra{p[0], p[1], p[2], p[3]};
  }
  void Put(uint8_t* picture, int row, int col, Bgra v) {
    uint8_t* p = picture + (size_t(row) * size_ + col) * 4;
    p[0] = v.b, p[1] = v.g, p[2] = v.r, p[3] = v.a;
  }
  template <typename F>
  void Fill(uint8_t* picture, F pixel) {
    for (int r = 0; r < size_; ++r)
      for (int c = 0; c < size_; ++c) Put(picture, r, c, pixel(r, c));
  }
  void FillUniform(uint8_t* picture, Bgra v) {
    Fill(picture, [&](int, int) { return v; });
  }
  // A picture whose every byte differs from its neighbours' (bytes depend on row, column and
  // channel), so that any misplaced read shows.
  void FillPattern(uint8_t* picture, unsigned salt = 0) {
    Fill(picture, [&](int r, int c) {
      const unsigned h = (unsigned(r) * 2654435761u) ^ (unsigned(c) * 40503u + salt * 977u);
      return Bgra{uint8_t(h >> 3), uint8_t(h >> 11), uint8_t(h >> 19), uint8_t(h >> 27 | r)};
    });
  }

  // Runs `row` at the out stage with the given parameter values, out starting as a copy of
  // previous.
  void Run(int row, std::initializer_list<int32_t> params) {
    CopyStage(state(), stage_ - 1, stage_);
    RunInPlace(row, params);
  }
  // The same without refreshing out first.
  void RunInPlace(int row, std::initializer_list<int32_t> params) {
    state().textures.sliders.fill(0);
    int k = 0;
    for (int32_t v : params) state().textures.sliders[k++] = v;
    ExecuteCommand(state(), row);
  }

  bool OutEqualsPrev() { return std::memcmp(Out(), Prev(), PictureBytes(size_)) == 0; }
  // Out's colour bytes are previous's, and its alpha is `alpha` (-1: previous's alpha).
  void ExpectColourCopy(int alpha = -1) {
    for (int r = 0; r < size_; ++r)
      for (int c = 0; c < size_; ++c) {
        Bgra want = At(Prev(), r, c);
        if (alpha >= 0) want.a = uint8_t(alpha);
        ASSERT_EQ(At(Out(), r, c), want) << "row " << r << ", column " << c;
      }
  }
  std::vector<uint8_t> Snapshot(const uint8_t* picture) const {
    return std::vector<uint8_t>(picture, picture + PictureBytes(size_));
  }

 private:
  StateFixture fixture_;
  int size_ = 32;
  int stage_ = 2;
};

// Parameter values that files may hold: far outside 0..255, either sign.
inline constexpr int32_t kWildValues[] = {-2147483647 - 1, -100000, -1, 256, 4096, 2147483647};

}  // namespace quob::test
