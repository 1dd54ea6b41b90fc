#include "scene/modifier_stack.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "scene/anima.h"
#include "scene/modifier_table.h"
#include "scene_fixture.h"

namespace quob::test {
namespace {

struct Probe {
  Point3 p;
  double s = 0, t = 0;
  uint8_t flag = 1;
};

// Runs `entries` as the stack of `owner` on one point of grid cell (i, j) of a 4 x 4 grid.
Probe RunStack(const std::vector<Modifier>& entries, Probe in, double time = 0, int i = 1,
               int j = 1, const SceneObject& owner = SceneObject{}, const Point3* world = nullptr) {
  ModifierStack stack;
  stack.count = uint8_t(entries.size());
  for (size_t k = 0; k < entries.size(); ++k) stack.entries[k] = entries[k];
  StackMemo memo(time);
  PreparedStack prepared;
  PrepareStack(stack, owner, memo, prepared);
  int32_t timeScale = 256;
  StackContext ctx{4, 4, &memo, &timeScale};
  ModifierPoint pt;
  pt.p = in.p;
  pt.s = in.s;
  pt.t = in.t;
  pt.flag = &in.flag;
  pt.i = i;
  pt.j = j;
  ApplyPreparedStack(prepared, ctx, pt, world);
  return {pt.p, pt.s, pt.t, in.flag};
}

constexpr double kEps = 1e-12;

void ExpectNear(const Point3& a, const Point3& b, double eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Rules with answers that follow from their geometry, on the point (0.5, 0.25, -0.75) with the
// centre at the origin unless the case says otherwise. P3 and P4 are raw (64 = 1.0).
struct RuleCase {
  const char* what;
  Modifier entry;
  Point3 in, out;
};

TEST(ModifierRules, FormTypesOnKnownPoints) {
  const Point3 p{0.5, 0.25, -0.75};
  const RuleCase cases[] = {
      {"rotate z by 90 degrees inside",
       Entry(kModRotateZ, 0, 0, 0, 128, 64),
       p,
       {-0.25, 0.5, -0.75}},
      {"rotate x about a centre", Entry(kModRotateX, 0, 64, 0, 128, 64), {0, 1.5, 0}, {0, 1, -0.5}},
      {"rotate y by 90 degrees inside",
       Entry(kModRotateY, 0, 0, 0, 128, 64),
       p,
       {-0.75, 0.25, -0.5}},
      {"rotate y leaves outside points", Entry(kModRotateY, 0, 0, 0, 32, 64), p, p},
      {"gl.rotate y by 90 degrees", Entry(kModGlRotateY, 0, 0, 0, 0, 64), p, {-0.75, 0.25, -0.5}},
      {"gl.rotate x by 90 degrees", Entry(kModGlRotateX, 0, 0, 0, 0, 64), p, {0.5, -0.75, -0.25}},
      {"gl.rotate z by 180 degrees",
       Entry(kModGlRotateZ, 0, 0, 0, 0, 128),
       p,
       {-0.5, -0.25, -0.75}},
      {"gl.flip y", Entry(kModGlFlipY), p, {0.5, -0.25, -0.75}},
      {"gl.zoom xyz", Entry(kModGlZoomXyz, 0, 0, 0, 0, 128), p, {1, 0.5, -1.5}},
      {"gl.zoom z", Entry(kModGlZoomZ, 0, 0, 0, 0, -64), p, {0.5, 0.25, 0.75}},
      {"zoom xyz outside", Entry(kModZoomXyz, 0, 0, 0, 32, 128), p, p},
      {"zoom xyz inside", Entry(kModZoomXyz, 0, 0, 0, 128, 128), p, {1, 0.5, -1.5}},
      {"move", Entry(kModMove, 64, -32, 16), p, {1.5, -0.25, -0.5}},
      {"extract halves the distance to the centre",
       Entry(kModExtract, 64, 0, 0, 256, 8192),
       {2, 1, 0},
       {1.5, 0.5, 0}},
      {"limiter clamps each axis", Entry(kModLimiter, 0, 0, 0, 24), p, {0.375, 0.25, -0.375}},
      {"limiter with a negative size", Entry(kModLimiter, 0, 0, 0, -24), p, {0.375, 0.25, -0.375}},
      {"gl.skew x: x += 33 f y / (sizeY + 1)",
       Entry(kModGlSkewX, 0, 0, 0, 0, 64),
       {0, 65, 0},
       {33, 65, 0}},
      {"gl.trapeze y", Entry(kModGlTrapezeY, 0, 0, 0, 128, 64), {1, 65, 1}, {34, 65, 67}},
      {"gl.trapeze x", Entry(kModGlTrapezeX, 0, 0, 0, 128, 64), {65, 1, 1}, {65, 34, 67}},
      {"gl.trapeze z", Entry(kModGlTrapezeZ, 0, 0, 0, 128, 64), {1, 1, 65}, {67, 34, 65}},
      {"erch in bottle", Entry(kModErchInBottle, 0, 0, 0, 256, 128), {1, 0, 1}, {1, 2, 1}},
      {"erch in bottle 2 near the base",
       Entry(kModErchInBottle2, 0, 32, 0, 0, 128),
       {1, 0.25, 1},
       {1, 0.25, 1}},
      {"erch in bottle 2", Entry(kModErchInBottle2, 0, 64, 0, 0, 128), {1, 1, 1}, {1, 2, 1}},
      {"breath with rad 0 reaches no point", Entry(kModBreath, 0, 0, 0, 0, 64), p, p},
      {"breath inwards with a negative rad",
       Entry(kModBreath, 0, 0, 0, -128, 32),
       {1, 0, 0},
       {0.125, 0, 0}},
      {"twist x outside", Entry(kModTwistX, 0, 0, 0, 32, 64), p, p},
      {"bend with force 0", Entry(kModBendX, 0, 0, 0, 256, 0), p, p},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject owner;
    owner.sizeX = owner.sizeY = owner.sizeZ = 64;
    ExpectNear(RunStack({c.entry}, {c.in}, 0, 1, 1, owner).p, c.out);
  }
}

// "breath/exhalation" with r > 0 scales the distance from the centre by r / (dist + 0.05), at
// least 1: with f = 0.5 a point at distance 0.5 inside r = 1 lands at 0.5 / 0.55 of r, not on the
// sphere of radius r itself; points are never pulled inwards.
TEST(ModifierRules, BreathOutwardsScalesTheDistance) {
  const Modifier breath = Entry(kModBreath, 0, 0, 0, 64, 32);
  EXPECT_NEAR(RunStack({breath}, {{0.5, 0, 0}}).p.x, 0.5 / 0.55, kEps);
  EXPECT_NEAR(RunStack({breath}, {{0, -0.96, 0}}).p.y, -0.96, kEps) << "k stays 1 near the rim";
  EXPECT_EQ(RunStack({breath}, {{1.5, 0, 0}}).p.x, 1.5) << "outside";
}

TEST(ModifierRules, TwistTurnsByTheSineOfTheDepthInside) {
  // twist z: theta = f sin((r - dist) x 80 degrees) about the centre in the (x, y) plane.
  const Probe out = RunStack({Entry(kModTwistZ, 0, 0, 0, 128, 64)}, {{1, 0, 0}});
  const double theta = std::sin(80 * kRadiansPerDegree);
  EXPECT_NEAR(out.p.x, std::cos(theta), kEps);
  EXPECT_NEAR(out.p.y, std::sin(theta), kEps);
}

TEST(ModifierRules, WavesFollowTheGridIndices) {
  // is.gl.waves 1 at (i, j) = (1, 1) of a 4 x 4 grid: phi = (4 + 4) x r x 1.40625 degrees;
  // with r = 8 that is 90 degrees, so x moves by f and y by f cos(90 degrees).
  const Probe out = RunStack({Entry(kModIsGlWaves1, 0, 0, 0, 512, 64)}, {{0, 0, 0}});
  EXPECT_NEAR(out.p.x, 1, kEps);
  EXPECT_NEAR(out.p.y, 0, kEps);
  const Probe tex = RunStack({Entry(kModTWaves, 0, 0, 0, 512, 64)}, {{0, 0, 0}, 0.5, 0.5});
  EXPECT_NEAR(tex.s, 0.5 + 0.125, kEps);
  EXPECT_NEAR(tex.t, 0.5, kEps);
}

TEST(ModifierRules, TextureTypes) {
  const Probe in{{0.5, 0.25, -0.75}, 0.25, 0.75};
  struct Case {
    const char* what;
    Modifier entry;
    double s, t;
  } cases[] = {
      {"tx.rotate by 90 degrees", Entry(kModTxRotate, 0, 0, 0, 0, 64), -0.75, 0.25},
      {"frontmapping xy", Entry(kModFrontMappingXy, 0, 0, 0, 128, 256), 0.5, 0.5},
      {"frontmapping xz", Entry(kModFrontMappingXz, 0, 0, 0, 128, 256), 0.5, -1.5},
      {"frontmapping yz", Entry(kModFrontMappingYz, 0, 0, 0, 128, 256), 0.25, -1.5},
      {"t.zoom uv", Entry(kModTZoomUv, 0, 0, 0, 256, 128), 0.5, 0.75},
      {"t.move uv", Entry(kModTMoveUv, 0, 0, 0, 32, -64), 0.5, 0.25},
      {"t.rad.vawes/zoom with force 0", Entry(kModTRadWavesZoom, 0, 0, 0, 64, 0), 0.25, 0.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Probe out = RunStack({c.entry}, in);
    EXPECT_NEAR(out.s, c.s, kEps);
    EXPECT_NEAR(out.t, c.t, kEps);
    EXPECT_EQ(out.p.x, in.p.x) << "texture types leave the position";
  }
}

TEST(ModifierSelection, GateAndSelectionRules) {
  const Modifier twist = Entry(kModTwistX, 0, 0, 0, 128, 64);
  const Probe in{{0, 1, 0}};
  const Point3 twisted = RunStack({twist}, in).p;
  ASSERT_GT(std::fabs(twisted.z), 0.1);
  // "twist x" after "remove selection" does nothing; "select all" runs on unselected points.
  EXPECT_EQ(RunStack({Entry(kModRemoveSelection), twist}, in).p.z, 0);
  ExpectNear(RunStack({Entry(kModRemoveSelection), Entry(kModSelectAll), twist}, in).p, twisted);
  EXPECT_EQ(RunStack({Entry(kModInverseSelection)}, in).flag, 0);
  EXPECT_EQ(RunStack({Entry(kModRemoveSelection), Entry(kModInverseSelection)}, in).flag, 1);

  const Modifier near = Entry(kModSelectionMinus, 0, 64, 0, 32);  // a ball of 0.5 around (0, 1, 0)
  EXPECT_EQ(RunStack({near}, in).flag, 0);
  EXPECT_EQ(RunStack({near}, {{0, -1, 0}}).flag, 1);
  EXPECT_EQ(RunStack({Entry(kModNewSelection, 0, 64, 0, 32)}, {{0, -1, 0}}).flag, 0);
  EXPECT_EQ(RunStack({Entry(kModRemoveSelection), Entry(kModSelectionPlus, 0, 64, 0, 32)}, in).flag,
            1);
}

TEST(ModifierSelection, NoiseSelectionKeepsOddRowsAndColumns) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      const Probe out = RunStack({Entry(kModNoiseSelection)}, {{0, 0, 0}}, 0, i, j);
      EXPECT_EQ(out.flag, (i % 2 == 1 && j % 2 == 1) ? 1 : 0) << i << "," << j;
    }
  }
  Probe unselected{{0, 0, 0}};
  unselected.flag = 0;
  EXPECT_EQ(RunStack({Entry(kModNoiseSelection)}, unselected, 0, 1, 1).flag, 0);
}

// With T x S / 256 = pi / 2 the sine is 1: an amplitude of 32 raw units adds 0.5 to P4's value.
constexpr double kQuarterWaveTime = 3.141592653589793 / 2;
std::vector<Modifier> WithSineOnP4(std::vector<Modifier> before, std::vector<Modifier> after) {
  before.push_back(Entry(kModAnimaSpeed, 0, 0, 0, 0, 256));
  before.push_back(Entry(kModAnimaSin, 0, 0, 0, 0, 32));
  before.insert(before.end(), after.begin(), after.end());
  return before;
}

TEST(ModifierAnima, SineOnP4MovesOnlyTheFollowingEntries) {
  const auto entries = WithSineOnP4({Entry(kModGlZoomX, 0, 0, 0, 0, 64)},
                                    {Entry(kModGlZoomY, 0, 0, 0, 0, 64), Entry(kModMove, 64),
                                     Entry(kModGlZoomZ, 0, 0, 0, 0, 64)});
  const Probe out = RunStack(entries, {{1, 1, 1}}, kQuarterWaveTime);
  EXPECT_NEAR(out.p.x, 1 + 1, kEps) << "before the anima entries: x scaled by 1, then moved";
  EXPECT_NEAR(out.p.y, 1.5, kEps);
  EXPECT_NEAR(out.p.z, 1.5, kEps);
  const Probe still = RunStack(entries, {{1, 1, 1}}, 0);
  EXPECT_NEAR(still.p.y, 1, kEps) << "at time 0 the sine is 0";
}

// A point that skips an anima entry (its flag is 0 there) keeps its own anima state; points that
// reach it share the prepared one.
TEST(ModifierAnima, UnselectedAnimaEntriesDoNotApply) {
  const std::vector<Modifier> entries = {Entry(kModAnimaSpeed, 0, 0, 0, 0, 256),
                                         Entry(kModSelectionMinus, 0, 0, 0, 64),
                                         Entry(kModAnimaSin, 0, 0, 0, 0, 32), Entry(kModSelectAll),
                                         Entry(kModGlZoomY, 0, 0, 0, 0, 64)};
  EXPECT_NEAR(RunStack(entries, {{0, 0.5, 0}}, kQuarterWaveTime).p.y, 0.5, kEps);
  EXPECT_NEAR(RunStack(entries, {{0, 2, 0}}, kQuarterWaveTime).p.y, 3, kEps);
}

TEST(ModifierAnima, AnimatedAngleOfARotation) {
  // gl.rotate z with P4 = 32 plus 32 from the sine: 90 degrees.
  const auto entries = WithSineOnP4({}, {Entry(kModGlRotateZ, 0, 0, 0, 0, 32)});
  ExpectNear(RunStack(entries, {{1, 0, 0}}, kQuarterWaveTime).p, {0, 1, 0});
}

TEST(ModifierAnima, AbsoluteSineAndSawTooth) {
  AnimaState a;
  a.speed[3] = 256;
  a.amplitude[3] = 64;
  a.mode = AnimaState::kAbsSine;
  EXPECT_NEAR(AnimaTerm(a, 3, -kQuarterWaveTime), 1, kEps);
  a.mode = AnimaState::kSine;
  EXPECT_NEAR(AnimaTerm(a, 3, -kQuarterWaveTime), -1, kEps);
  EXPECT_EQ(AnimaTerm(a, 2, 5), 0) << "no amplitude, no term";

  // Saw-tooth: from -A/64 up to just below A/64, wrapping every 65536 / (64 S) time units.
  a.mode = AnimaState::kSawTooth;
  a.speed[3] = 8;
  a.amplitude[3] = 128;
  const double period = 65536.0 / (64 * 8);
  EXPECT_EQ(AnimaTerm(a, 3, 0), -2);
  EXPECT_EQ(AnimaTerm(a, 3, period / 2), 0);
  EXPECT_EQ(AnimaTerm(a, 3, period), -2);
  EXPECT_EQ(AnimaTerm(a, 3, 3 * period + period / 4), -1);
  EXPECT_LT(AnimaTerm(a, 3, period - 1 / 512.0), 2);
  EXPECT_GT(AnimaTerm(a, 3, period - 1 / 512.0), 1.99);
  EXPECT_EQ(AnimaTerm(a, 3, -period / 4), 1) << "negative ramps wrap into 0..65535 as well";
  // The phase counts 256 steps per unit for P0..P2 and 1.40625 for P3 and P4.
  a.phase = {128, 128, 128, 128, 128};
  a.speed = {};
  a.amplitude = {128, 128, 128, 128, 128};
  EXPECT_EQ(AnimaTerm(a, 0, 0), 32768 * 128 * 0x1p-21 - 2);
  EXPECT_EQ(AnimaTerm(a, 4, 0), 180 * 128 * 0x1p-21 - 2);
}

TEST(ModifierAnima, TimeScalerSetsTimeScaleFromItsStoredP3) {
  ModifierStack stack;
  stack.count = 1;
  stack.entries[0] = Entry(kModTimeScaler, 0, 0, 0, 77);
  StackMemo memo(0);
  PreparedStack prepared;
  PrepareStack(stack, SceneObject{}, memo, prepared);
  int32_t timeScale = 256;
  uint8_t flag = 1;
  ModifierPoint pt;
  pt.flag = &flag;
  ApplyPreparedStack(prepared, {4, 4, &memo, &timeScale}, pt);
  EXPECT_EQ(timeScale, 77);
}

TEST(ModifierStackRun, EmptyStackAndTheWorldSpaceVariant) {
  const Probe in{{0.5, 0.25, -0.75}, 0.1, 0.2};
  const Probe out = RunStack({}, in);
  EXPECT_EQ(out.p.x, in.p.x);
  EXPECT_EQ(out.s, in.s);
  SceneObject owner;
  owner.posX = 64;
  owner.posY = -128;
  const Point3 built{10, 20, 30};
  ExpectNear(RunStack({}, in, 0, 1, 1, owner, &built).p, {1.5, -1.75, -0.75});
  // Each entry sees the point moved by the built object's position: a gl.zoom doubles
  // (point + built position), then the built position is taken off again.
  ExpectNear(RunStack({Entry(kModGlZoomX, 0, 0, 0, 0, 128)}, in, 0, 1, 1, owner, &built).p,
             {(0.5 + 10) * 2 - 10 + 1, -1.75, -0.75});
}

TEST(ModifierStackRun, TypesOutsideTheTableDoNothing) {
  const Probe in{{0.5, 0.25, -0.75}};
  Modifier bad = Entry(0, 0, 0, 0, 640, 64);
  bad.type = 200;
  EXPECT_EQ(RunStack({bad}, in).p.x, 0.5);
}

}  // namespace
}  // namespace quob::test

namespace quob::test {
namespace {

// Running a stack entry by entry over a whole grid gives every point exactly what it gets alone,
// whatever the entries do with selections and anima states.
TEST(ModifierStackRun, WholeGridRunsGiveTheResultsOfSinglePoints) {
  ModifierStack stack;
  const Modifier entries[] = {Entry(kModAnimaSpeed, 3, 0, 0, 30, 50),
                              Entry(kModSelectionPlus, 10, 0, 0, 50),
                              Entry(kModAnimaSin, 12, 0, 0, 20, 12),
                              Entry(kModTwistY, 0, 0, 0, 128, 40),
                              Entry(kModBreath, 0, 30, 0, 90, 20),
                              Entry(kModInverseSelection),
                              Entry(kModGlRotateY, 0, 0, 0, 0, 16),
                              Entry(kModAnimaCycle, 0, 5, 0, 0, 9),
                              Entry(kModBendX, 0, 0, 0, 100, 10),
                              Entry(kModTWaves, 0, 0, 0, 24, 6),
                              Entry(kModSelectAll),
                              Entry(kModSinBendZ, 0, 0, 0, 100, 12),
                              Entry(kModNoiseSelection),
                              Entry(kModAnimaPhase, 1, 2, 3, 4, 5),
                              Entry(kModGlZoomXyz, 0, 0, 0, 0, 70)};
  stack.count = uint8_t(std::size(entries));
  for (size_t k = 0; k < std::size(entries); ++k) stack.entries[k] = entries[k];
  stack.entries[size_t(stack.count)] = Entry(kModMove, 64);
  stack.entries[size_t(stack.count++)].type = 77;  // outside the table
  StackMemo memo(7.25);
  PreparedStack prepared;
  SceneObject owner;
  owner.posX = 40;
  PrepareStack(stack, owner, memo, prepared);
  const StackContext ctx{8, 8, &memo, nullptr};
  const Point3 built{0.5, -0.25, 1};
  constexpr int kPoints = 81;
  for (const Point3* offset : {static_cast<const Point3*>(nullptr), &built}) {
    double x[kPoints], y[kPoints], z[kPoints], s[kPoints], t[kPoints];
    uint8_t selection[9 * 256], onPath[kPoints];
    std::fill(std::begin(selection), std::end(selection), uint8_t(1));
    ModifierPoint alone[kPoints];
    uint8_t aloneFlags[kPoints];
    for (int n = 0; n < kPoints; ++n) {
      const int i = n / 9, j = n % 9;
      x[n] = std::sin(0.3 * i) * 0.8;
      y[n] = (j - 4) * 0.2;
      z[n] = std::cos(0.7 * j) * 0.6;
      s[n] = j / 8.0;
      t[n] = i / 8.0;
      aloneFlags[n] = 1;
      alone[n].p = {x[n], y[n], z[n]};
      alone[n].s = s[n];
      alone[n].t = t[n];
      alone[n].i = i;
      alone[n].j = j;
      alone[n].flag = &aloneFlags[n];
      ApplyPreparedStack(prepared, ctx, alone[n], offset);
    }
    // Every flag starts at 1, so the run may also be told so (as the builder does).
    GridView grid{x, y, z, s, t, selection, onPath, 8, 8, offset == nullptr};
    ApplyPreparedStackToGrid(prepared, ctx, grid, offset);
    for (int n = 0; n < kPoints; ++n) {
      EXPECT_EQ(x[n], alone[n].p.x) << n;
      EXPECT_EQ(y[n], alone[n].p.y) << n;
      EXPECT_EQ(z[n], alone[n].p.z) << n;
      EXPECT_EQ(s[n], alone[n].s) << n;
      EXPECT_EQ(t[n], alone[n].t) << n;
      EXPECT_EQ(selection[(n / 9) * 256 + n % 9], aloneFlags[n]) << n;
    }
  }
}

}  // namespace
}  // namespace quob::test
